// The grown-ups' corner: a held lock in one entry scene opens a panel over it with the music and
// sound switches and volumes and "start again", which asks for a second hold before it forgets
// every finished level.
#pragma once

#include "tools/content/build_context.h"
#include "tools/content/scene_doc.h"

namespace playtree::content {

void addGrownUpsCorner(SceneDoc& scene, const BuildContext& ctx, const GrownUpsRecipe& recipe);

}  // namespace playtree::content
