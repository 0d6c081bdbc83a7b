#include "app/bundled_pack.h"

#include <SDL.h>

#include <filesystem>

#ifndef PLAYTREE_CONTENT_DIR
#error "PLAYTREE_CONTENT_DIR names the pack built in the build tree"
#endif

namespace playtree::app {

std::string bundledPack() {
  if (char* base = SDL_GetBasePath()) {
    const std::filesystem::path installed = std::filesystem::path(base) / ".." / "share" / "playtree";
    SDL_free(base);
    std::error_code ec;
    if (std::filesystem::is_directory(installed / "scenes", ec)) return std::filesystem::weakly_canonical(installed, ec).string();
  }
  return PLAYTREE_CONTENT_DIR;
}

}  // namespace playtree::app
