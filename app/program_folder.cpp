/*
 * Finds the running program's folder through the link Linux keeps at /proc/self/exe.
 */
#include "app/program_folder.h"

namespace playtree::app {

std::filesystem::path programFolder() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : self.parent_path();
}

}  // namespace playtree::app
