#pragma once
// An advisory lock on one profile file, so that copies of the game sharing a profile take turns
// to read, merge and write it: `flock` on `<file>.lock` beside it (made when missing, never
// through a symbolic link). Held until destroyed. In the page the tabs take turns through the
// page's store instead (profile_lock_page.cpp).
#include <chrono>
#include <filesystem>
#include <string>

namespace playtree::profile {

class ProfileLock {
 public:
  // Waits up to `patience` for the lock; check held() after.
  ProfileLock(const std::filesystem::path& file, std::chrono::milliseconds patience);
  ~ProfileLock();
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;

  bool held() const { return held_; }
  // Why it is not held: another copy kept it too long, or the lock file cannot be opened. Empty
  // in the page, where a lock not held is asked for and the save is made moments later.
  const std::string& problem() const { return problem_; }

  static std::filesystem::path lockFileFor(const std::filesystem::path& file);

 private:
  int fd_ = -1;
  bool held_ = false;
  std::string problem_;
};

}  // namespace playtree::profile
