#pragma once
// Damaged profile files kept for the player: the first as `<name>.bad`, later ones as
// `<name>.bad.1`, `<name>.bad.2`, ... Nothing kept is ever written over; past ten copies the
// oldest goes and the rest move down one number, so the numbers keep their order of age.
// Only under the file's lock (profile_lock.h).
#include <filesystem>
#include <string>

namespace playtree::profile {

inline constexpr int kBadCopiesKept = 10;

std::filesystem::path badCopyName(const std::filesystem::path& file, int number);  // 0: `<name>.bad`

struct KeptCopy {
  std::filesystem::path kept;  // where the damaged file now is; empty when it could not be moved
  std::string problem;         // why not
};

// Moves the damaged `file` aside to the next free number.
KeptCopy keepBadCopy(const std::filesystem::path& file);

}  // namespace playtree::profile
