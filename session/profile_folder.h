#pragma once
// Where the player's profile lives: `--profile DIR` (created when missing), else the folder the
// caller names by default: the window gives the user's preference folder for the game, the
// headless runner none, so tests and tools never touch a player's files.
#include <filesystem>
#include <optional>
#include <string>

#include "session/options.h"

namespace playtree::app {

struct ProfileChoice {
  std::optional<std::filesystem::path> folder;  // none: nothing is kept past the run
  std::string error;                            // an explicit --profile that cannot be made
  std::string warning;                          // no preference folder: the game keeps nothing
};

using DefaultProfileFolder = ProfileChoice (*)();

// A null default keeps no profile without --profile.
ProfileChoice chooseProfileFolder(const Options& options, DefaultProfileFolder defaultFolder);

}  // namespace playtree::app
