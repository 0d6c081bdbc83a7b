// Writing the pack: PACKDIR/scenes/<scene path>.json for every scene and a copy of the generated
// assets in PACKDIR/assets, and the game's own texts in PACKDIR/game_texts.json (for the web page
// and its fonts). Both folders are emptied first so nothing stale survives a rebuild.
#pragma once

#include <filesystem>
#include <vector>

#include "tools/content/scene_doc.h"

namespace playtree::content {

// Refuses, before anything is removed, an output whose folders would hold the inputs.
void writePack(const std::filesystem::path& out,
               const std::vector<SceneDoc>& scenes,
               const std::filesystem::path& assetsDir,
               const std::filesystem::path& sourcesDir);

// The text a scene file holds.
std::string sceneText(const SceneDoc& scene);

}  // namespace playtree::content
