/*
 * Tries for an exclusive `flock` every 5 ms until it is taken, fails for good or the patience runs
 * out. The constructor leaves the outcome in `held_` and `problem_`, and the destructor closes the
 * descriptor whether or not the lock was won.
 */
#include "profile/profile_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace playtree::profile {

std::filesystem::path ProfileLock::lockFileFor(const std::filesystem::path& file) {
  std::filesystem::path lock = file;
  lock += ".lock";
  return lock;
}

ProfileLock::ProfileLock(const std::filesystem::path& file, std::chrono::milliseconds patience) {
  const std::filesystem::path lock = lockFileFor(file);
  fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    problem_ = "cannot open the lock file \"" + lock.string() + "\": " + std::strerror(errno);
    return;
  }
  // Polled rather than waited for, so that the wait has an end.
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (;;) {
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
      held_ = true;
      return;
    }
    // A lock held elsewhere or an interrupting signal leads to another try; other errors end the
    // wait at once.
    if (errno != EWOULDBLOCK && errno != EINTR) {
      problem_ = "cannot lock \"" + lock.string() + "\": " + std::strerror(errno);
      return;
    }
    // Checked after the try, so a patience of 0 still makes one attempt.
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  problem_ = "another copy of the game holds \"" + lock.string() + "\"";
}

ProfileLock::~ProfileLock() {
  if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
}

}  // namespace playtree::profile
