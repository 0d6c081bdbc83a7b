/*
 * Chooses the profile folder and reports trouble in the result: an error for a named folder, a
 * warning for SDL's.
 */
#include "app/profile_folder.h"

#include <SDL.h>

namespace playtree::app {

ProfileChoice chooseProfileFolder(const Options& options) {
  ProfileChoice choice;
  if (!options.profile.empty()) {
    std::filesystem::path folder(options.profile);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec))
      choice.error = "the profile folder \"" + options.profile + "\" cannot be made: " +
                     (ec ? ec.message() : std::string("it is not a folder"));
    else
      choice.folder = folder;
    // Returned whether or not the folder could be made, so a named profile does not fall back to
    // SDL's folder.
    return choice;
  }
  if (options.headless) return choice;
  // An empty organisation gives the game a folder of its own, such as ~/.local/share/playtree/.
  if (char* pref = SDL_GetPrefPath("", "playtree")) {
    choice.folder = std::filesystem::path(pref);
    // SDL leaves the returned string to the caller; the path above holds its own copy.
    SDL_free(pref);
  } else {
    choice.warning = std::string("no profile folder, nothing is kept past this run: ") + SDL_GetError();
  }
  return choice;
}

}  // namespace playtree::app
