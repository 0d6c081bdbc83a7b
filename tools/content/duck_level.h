// The duck: a screen-space layer (pixels of the 1280 x 720 reference screen) with the six black
// silhouettes assembled in the middle and the six parts scattered around them, each part's drag
// and end of drag bound to its pair of Manager operations.
#pragma once

#include "tools/content/build_context.h"
#include "tools/content/scene_doc.h"

namespace playtree::content {

void addDuck(SceneDoc& scene, const BuildContext& ctx, const EditionRecipe& edition);

}  // namespace playtree::content
