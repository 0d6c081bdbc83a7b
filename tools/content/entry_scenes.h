// The two entry scenes, "MainMenu" and "Languages": their sources under content/scenes/, with the
// music, the analytics start-up and an input dispatcher whose sprite buttons quit the game and
// open the first drawing, added from the templates.
#pragma once

#include <filesystem>

#include "tools/content/build_context.h"
#include "tools/content/scene_doc.h"

namespace playtree::content {

SceneDoc entryScene(const BuildContext& ctx, const CatalogueScene& scene, const std::filesystem::path& sourcesDir);

}  // namespace playtree::content
