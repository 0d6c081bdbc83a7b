/*
 * Writes bytes or text to a path, creating missing folders first and replacing an existing file.
 * Failures are thrown as runtime errors naming the path.
 */
#include "tools/assetgen/files.h"

#include <fstream>
#include <stdexcept>
#include <system_error>

namespace assetgen {

void makeParentFolders(const std::filesystem::path& path) {
  std::error_code error;
  // A bare file name has no parent to create, and `error` then stays clear.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  if (error) throw std::runtime_error("cannot create folder " + path.parent_path().string() + ": " + error.message());
}

void writeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  makeParentFolders(path);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffered bytes, so testing the stream afterwards also catches a failure at
  // that last step, such as a full disk.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void writeTextFile(const std::filesystem::path& path, const std::string& text) {
  writeFile(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

}  // namespace assetgen
