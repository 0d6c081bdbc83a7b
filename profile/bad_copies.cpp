/*
 * Gives a damaged file the number after the highest one in use, and renumbers only when that would
 * pass the limit. The numbers are read from the folder on each call, so no count is stored that
 * could go stale. Looking for a number and moving to it are separate steps, and moveTo() refuses a
 * name already taken.
 */
#include "profile/bad_copies.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace playtree::profile {
namespace {

// Links are not followed, so a dangling link counts as there. So does a path whose state cannot be
// told: only a plain "not found" frees a name.
bool isThere(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
}

// A rename that never replaces what is there.
bool moveTo(const std::filesystem::path& from, const std::filesystem::path& to, std::string& problem) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // These two errors mean that the kernel or file system does not know the flag; only then is the
  // check and plain rename below used. Others, such as EEXIST, are final.
  if (errno != EINVAL && errno != ENOSYS) {
    problem = std::strerror(errno);
    return false;
  }
#endif
  if (isThere(to)) {
    problem = "\"" + to.string() + "\" is in the way";
    return false;
  }
  if (std::rename(from.c_str(), to.c_str()) == 0) return true;
  problem = std::strerror(errno);
  return false;
}

// The numbers of the copies kept now, oldest first.
std::vector<int> keptNumbers(const std::filesystem::path& file) {
  std::vector<int> numbers;
  for (int n = 0; n < kBadCopiesKept; ++n)
    if (isThere(badCopyName(file, n))) numbers.push_back(n);
  return numbers;
}

// Makes room for one more: drops the oldest past the limit, then closes the gaps from below.
int nextNumber(const std::filesystem::path& file) {
  std::vector<int> numbers = keptNumbers(file);
  // The number after the highest is used even when lower ones are free: with 0 and 2 kept it is 3,
  // which keeps the order of age.
  if (numbers.empty() || numbers.back() + 1 < kBadCopiesKept) return numbers.empty() ? 0 : numbers.back() + 1;
  std::error_code ec;
  while (numbers.size() >= static_cast<std::size_t>(kBadCopiesKept)) {
    std::filesystem::remove_all(badCopyName(file, numbers.front()), ec);
    numbers.erase(numbers.begin());
  }
  int next = 0;
  std::string ignored;
  for (int n : numbers) {
    // With all ten kept, 0 is removed, 1 to 9 become 0 to 8, and 9 is returned. A copy that cannot
    // move keeps its number and counting goes on from there, so the result can be 10, which
    // keepBadCopy() refuses.
    if (n != next && !moveTo(badCopyName(file, n), badCopyName(file, next), ignored)) next = n;
    ++next;
  }
  return next;
}

}  // namespace

std::filesystem::path badCopyName(const std::filesystem::path& file, int number) {
  std::filesystem::path bad = file;
  bad += number == 0 ? ".bad" : ".bad." + std::to_string(number);
  return bad;
}

KeptCopy keepBadCopy(const std::filesystem::path& file) {
  const int number = nextNumber(file);
  if (number >= kBadCopiesKept) return {{}, "no number is free for it"};
  const std::filesystem::path kept = badCopyName(file, number);
  std::string problem;
  if (!moveTo(file, kept, problem)) return {{}, problem};
  return {kept, {}};
}

}  // namespace playtree::profile
