/*
 * Prefers a pack laid out relative to the program's folder and otherwise returns the path compiled
 * in as PLAYTREE_CONTENT_DIR.
 */
#include "app/bundled_pack.h"

#include <filesystem>

#include "app/program_folder.h"

#ifndef PLAYTREE_CONTENT_DIR
#error "PLAYTREE_CONTENT_DIR names the pack built in the build tree"
#endif

namespace playtree::app {

std::string bundledPack() {
  std::filesystem::path folder = programFolder();
  if (!folder.empty()) {
    const std::filesystem::path installed = folder / ".." / "share" / "playtree";
    std::error_code ec;
    // With an error_code, a failed lookup counts as no folder instead of throwing.
    if (std::filesystem::is_directory(installed / "scenes", ec))
      return std::filesystem::weakly_canonical(installed, ec).string();
  }
  return PLAYTREE_CONTENT_DIR;
}

}  // namespace playtree::app
