// The colouring pictures: the picture's parts sharing one centre, each with box colliders that
// follow its shape, the outline on top, a palette of swatches and the brush.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/content/alpha_boxes.h"
#include "tools/content/build_context.h"
#include "tools/content/scene_doc.h"

namespace playtree::content {

void addColouring(SceneDoc& scene, const BuildContext& ctx, const EditionRecipe& edition, const std::string& picture);

// Reads every part image of a colouring picture and finds its collider boxes.
PartBoxes colouringBoxes(const AssetManifest& assets, const std::string& picture);

}  // namespace playtree::content
