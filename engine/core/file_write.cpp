/*
 * Overwrites a file with the given bytes; a failed open, write or close leaves the stream failed
 * for the final check.
 */
#include "engine/core/file_write.h"

#include <fstream>

namespace playtree {

bool writeWhole(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return !out.fail();
}

}  // namespace playtree
