#pragma once
// The content pack that goes with this program: an installed playtree (P/bin/playtree) opens the
// pack installed beside it in P/share/playtree, whatever the working folder; one run from the
// build tree opens the pack built there.
#include <string>

namespace playtree::app {

std::string bundledPack();

}  // namespace playtree::app
