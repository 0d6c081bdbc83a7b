/*
 * Rebuilds a folder of files and links from one byte string in a single pass over its lines. A
 * file's body ends where the next header starts, so a file is written late, when that header or
 * the end of the archive is met.
 */
#include "tests/fuzz/pack_archive.h"

#include <fstream>

namespace playtree::fuzz {
namespace {

namespace fs = std::filesystem;

// Files and links draw on the same count.
constexpr int kMaxFiles = 64;  // a fuzzed archive must not fill the disk with files

// Refuses ".." anywhere, even inside a name such as a..b.
bool staysInside(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
  return path.find("..") == std::string_view::npos;
}

// Returns the line without its newline and moves `at` past it: in "ab\ncd" from 0 it gives "ab"
// and sets `at` to 3.
std::string_view nextLine(std::string_view text, std::size_t& at) {
  std::size_t end = text.find('\n', at);
  if (end == std::string_view::npos) end = text.size();
  std::string_view line = text.substr(at, end - at);
  at = end < text.size() ? end + 1 : end;
  return line;
}

void writeFile(const fs::path& root, std::string_view path, std::string_view body) {
  if (!staysInside(path)) return;
  std::error_code ec;
  fs::path file = root / std::string(path);
  fs::create_directories(file.parent_path(), ec);
  std::ofstream(file, std::ios::binary).write(body.data(), static_cast<std::streamsize>(body.size()));
}

void makeLink(const fs::path& root, std::string_view spec) {
  auto space = spec.find(' ');
  if (space == std::string_view::npos) return;
  std::string_view path = spec.substr(0, space), target = spec.substr(space + 1);
  // Links lead only within the pack: a fuzzer must never make the checker read the machine.
  if (!staysInside(path) || !staysInside(target)) return;
  std::error_code ec;
  fs::path link = root / std::string(path);
  fs::create_directories(link.parent_path(), ec);
  fs::create_symlink(std::string(target), link, ec);
}

}  // namespace

void unpackArchive(std::string_view archive, const fs::path& root) {
  std::error_code ec;
  fs::remove_all(root, ec);
  fs::create_directories(root / "scenes", ec);
  std::size_t at = 0;
  std::string_view path;
  std::size_t bodyStart = 0;
  int files = 0;
  // With no header yet the path is empty, so bytes before the first one are dropped.
  auto flush = [&](std::size_t bodyEnd) {
    if (!path.empty() && files++ < kMaxFiles) writeFile(root, path, archive.substr(bodyStart, bodyEnd - bodyStart));
  };
  while (at < archive.size()) {
    std::size_t lineStart = at;
    std::string_view line = nextLine(archive, at);
    if (line.starts_with("@@ ")) {
      // Must run before path and bodyStart change, as it writes the previous file.
      flush(lineStart);
      path = line.substr(3);
      bodyStart = at;
    } else if (line.starts_with("@> ") && files++ < kMaxFiles) {
      makeLink(root, line.substr(3));
    }
  }
  // The last file has no header after it.
  flush(archive.size());
}

}  // namespace playtree::fuzz
