// The scenes that choose: each edition's main menu (four category cards holding the nine named
// objects of its category-menu table) and its four category scenes (one tile per level).
#pragma once

#include "tools/content/build_context.h"
#include "tools/content/scene_doc.h"

namespace playtree::content {

SceneDoc mainMenuScene(const BuildContext& ctx, const CatalogueScene& scene);
SceneDoc categoryScene(const BuildContext& ctx, const CatalogueScene& scene);

}  // namespace playtree::content
