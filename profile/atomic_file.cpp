#include "profile/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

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
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;  // some file systems cannot open a folder; the rename stands regardless
  ::fsync(fd);
  ::close(fd);
}

// `<file>.tmp.<process>.<random>`: two copies of the game, or two saves of one, never share it.
std::filesystem::path newTemporaryName(const std::filesystem::path& file) {
  static std::atomic<unsigned> counter{0};
  static thread_local std::mt19937_64 random{std::random_device{}()};
  std::filesystem::path temporary = file;
  temporary += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++) + "." +
               std::to_string(random() % 1000000000);
  return temporary;
}

// Opens a temporary file of its own; a name some other file took is passed over.
int createTemporary(const std::filesystem::path& file, std::filesystem::path& temporary) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    temporary = newTemporaryName(file);
    int fd = createNewFile(temporary);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

int createNewFile(const std::filesystem::path& file) {
  return ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
}

bool isTemporaryOf(const std::filesystem::path& file, const std::string& name) {
  const std::string stem = file.filename().string() + ".tmp";
  return name == stem || (name.size() > stem.size() + 1 && name.compare(0, stem.size() + 1, stem + ".") == 0);
}

std::vector<std::string> removeLeftovers(const std::filesystem::path& file) {
  std::vector<std::string> removed;
  std::error_code ec;
  const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (!isTemporaryOf(file, name) || entry.is_directory(ec)) continue;
    // unlink removes a planted link itself, never what it points at.
    if (::unlink(entry.path().c_str()) == 0) removed.push_back(name);
  }
  return removed;
}

std::string writeAtomically(const std::filesystem::path& file, std::string_view text, WriteStep last) {
  std::filesystem::path temporary;
  int fd = createTemporary(file, temporary);
  if (fd < 0) return failure("cannot create a temporary file beside", file);
  auto closeAndFail = [&](const char* what) {
    std::string problem = failure(what, temporary);
    ::close(fd);
    ::unlink(temporary.c_str());
    return problem;
  };
  if (last >= WriteStep::WriteText && !writeAll(fd, text)) return closeAndFail("cannot write");
  if (last >= WriteStep::FlushFile && ::fsync(fd) != 0) return closeAndFail("cannot flush");
  if (::close(fd) != 0) {
    std::string problem = failure("cannot close", temporary);
    ::unlink(temporary.c_str());
    return problem;
  }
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
