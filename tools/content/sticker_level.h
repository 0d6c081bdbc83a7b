// The sticker scenes: stickers waiting in a tray, to be dragged onto their shadows.
#pragma once

#include "tools/content/build_context.h"
#include "tools/content/scene_doc.h"

namespace playtree::content {

void addStickers(SceneDoc& scene, const BuildContext& ctx, const EditionRecipe& edition, const StickerRecipe& recipe);

}  // namespace playtree::content
