#pragma once
#include "session/profile_folder.h"

namespace playtree::app {

// SDL's per-user preference folder for the game, such as ~/.local/share/playtree/ (made when
// missing); a warning instead when the system has none.
ProfileChoice preferenceFolder();

}  // namespace playtree::app
