/*
 * Copies SDL's list of preferred locales into strings, keeping its order; no list gives an empty
 * vector.
 */
#include "app/window/preferred_languages.h"

#include <SDL.h>

namespace playtree::app {

std::vector<std::string> preferredLanguages() {
  std::vector<std::string> out;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return out;
  // An entry with a null language ends the array.
  for (const SDL_Locale* l = locales; l->language; ++l)
    out.push_back(l->country ? std::string(l->language) + "-" + l->country : std::string(l->language));
  // One call frees the whole list; out holds copies.
  SDL_free(locales);
  return out;
}

}  // namespace playtree::app
