/*
 * Writes the text to a temporary file beside the target and renames it into place, one step at a
 * time. Each step runs only if `last` reaches it, which relies on the order of the WriteStep
 * values. A failed write, flush or close returns its message at once, so the rename is never
 * reached with a partial file.
 */
#include "profile/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace playtree::profile {
namespace {

std::string failure(const char* what, const std::filesystem::path& file) {
  return std::string(what) + " \"" + file.string() + "\": " + std::strerror(errno);
}

bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t written = ::write(fd, text.data(), text.size());
    // A signal came before any byte was written, so the same write is tried again.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    // A write may take only part: if 4 of 10 bytes went out, the loop goes on with the last 6.
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Without this the rename may sit in the folder's cache and be lost with the power.
void flushFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;  // some file systems cannot open a folder; the rename stands regardless
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::filesystem::path temporaryFileFor(const std::filesystem::path& file) {
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  return temporary;
}

std::string writeAtomically(const std::filesystem::path& file, std::string_view text, WriteStep last) {
  const std::filesystem::path temporary = temporaryFileFor(file);
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return failure("cannot create", temporary);
  auto closeAndFail = [&](const char* what) {
    // Built first, because close and unlink may change errno.
    std::string problem = failure(what, temporary);
    ::close(fd);
    ::unlink(temporary.c_str());
    return problem;
  };
  if (last >= WriteStep::WriteText && !writeAll(fd, text)) return closeAndFail("cannot write");
  if (last >= WriteStep::FlushFile && ::fsync(fd) != 0) return closeAndFail("cannot flush");
  if (::close(fd) != 0) return failure("cannot close", temporary);
  // Stopping here leaves the temporary file behind, as a crash would.
  if (last < WriteStep::Rename) return {};
  if (std::rename(temporary.c_str(), file.c_str()) != 0) {
    std::string problem = failure("cannot replace", file);
    ::unlink(temporary.c_str());
    return problem;
  }
  if (last >= WriteStep::FlushFolder) flushFolder(file.parent_path());
  return {};
}

}  // namespace playtree::profile
