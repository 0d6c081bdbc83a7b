// Level scenes: the activity of the level's category, its back control and, where its chain goes
// on, its next control.
#pragma once

#include "tools/content/build_context.h"
#include "tools/content/scene_doc.h"

namespace playtree::content {

SceneDoc levelScene(const BuildContext& ctx, const CatalogueScene& level);

// The picture that stands for a level on its tile, in the size sharp at `size` world units.
PictureAsset levelPicture(const BuildContext& ctx, const CatalogueScene& level, double size);

// How many levels each category's recipes describe, to be checked against the catalogue.
int recipeLevels(const Recipes& recipes, int category);

}  // namespace playtree::content
