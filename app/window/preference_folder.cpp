#include "app/window/preference_folder.h"

#include <SDL.h>

namespace playtree::app {

ProfileChoice preferenceFolder() {
  ProfileChoice choice;
  // An empty organisation gives the game a folder of its own, such as ~/.local/share/playtree/.
  if (char* pref = SDL_GetPrefPath("", "playtree")) {
    choice.folder = std::filesystem::path(pref);
    SDL_free(pref);
  } else {
    choice.warning = std::string("no profile folder, nothing is kept past this run: ") + SDL_GetError();
  }
  return choice;
}

}  // namespace playtree::app
