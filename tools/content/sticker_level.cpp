#include "tools/content/sticker_level.h"

#include <algorithm>

#include "tools/content/decorations.h"
#include "tools/content/picture_names.h"
#include "tools/content/puzzle_level.h"
#include "tools/content/reward.h"

namespace playtree::content {

namespace {

constexpr double kStickerMax = 2.4;          // world size of a sticker on its shadow, at most
constexpr double kShadowFill = 0.8;          // of a shadow slot
constexpr double kPortraitShadowFill = 0.9;  // the portrait board is wider than high: its slots are narrower
constexpr double kColliderShare = 0.86;      // of the picture, leaving its transparent rim out
constexpr double kShadowJitter = 0.5;        // of the room a shadow has in its slot
constexpr double kTrayJitter = 0.6;

// With DragDropMatchingItem1 the dragged sticker keeps its collider under the pointer, and the
// point query reports the lowest z first: shadows in front (lower z) let the drop test see them,
// while `order` still draws the stickers on top.
constexpr double kShadowZForKeptCollider = -1;

}  // namespace

void addStickers(SceneDoc& scene, const BuildContext& ctx, const EditionRecipe& edition, const StickerRecipe& recipe) {
  const auto [board, tray] = playHalves(ctx, BoardSide::Right, edition);
  addBackdrop(scene, ctx, "Board", "panel", board, Json::array({1, 1, 1, 0.5}));
  addBackdrop(scene, ctx, "Tray", "rounded_square", tray, Json::array({1, 1, 1, 0.22}));
  const int count = static_cast<int>(recipe.stickers.size());
  const bool keepsCollider = recipe.controller == "DragDropMatchingItem1";

  // Every sticker picture is drawn at the same world size, laid out from the largest of them.
  double pictureSize = 0;
  for (const std::string& name : recipe.stickers) {
    const PictureAsset& p = ctx.assets.picture(name);
    pictureSize = std::max(pictureSize, std::max(p.width, p.height) / kPixelsPerUnit);
  }
  const SlotGrid shadows =
      slotGrid(count, pictureSize, pictureSize, board, ctx.portrait ? kPortraitShadowFill : kShadowFill);
  const double size = std::min(kStickerMax, pictureSize * shadows.fit);
  const SlotGrid trayRow = slotGrid(count, size, size, tray);
  const SlotGrid trayGrid = ctx.portrait ? zigzag(trayRow, size, tray) : trayRow;

  Shuffler shuffler(scene.path());
  const std::vector<Point> shadowAt =
      scattered(shadows, size / shadows.fit, size / shadows.fit, shuffler, kShadowJitter);
  std::vector<Point> homeAt = scattered(trayGrid, size, size, shuffler, kTrayJitter);
  mirrorInTray(homeAt, ctx, edition, tray);
  for (int i = 0; i < count; ++i) {
    // The picture's size that is sharp at the size it is drawn on its shadow.
    const PictureAsset& p = ctx.assets.picture(recipe.stickers[static_cast<std::size_t>(i)], size, size);
    const double scale = size * kPixelsPerUnit / std::max(p.width, p.height);
    const std::string n = std::to_string(i + 1);
    const Json collider = xy(p.width * kColliderShare / kPixelsPerUnit, p.height * kColliderShare / kPixelsPerUnit);
    const Point s = shadowAt[static_cast<std::size_t>(i)], h = homeAt[static_cast<std::size_t>(i)];
    scene.add(ctx.templates.make("shadow",
                                 {{"id", "shadow" + n},
                                  {"name", "Shadow" + n},
                                  {"position", xyz(s.x, s.y, keepsCollider ? kShadowZForKeptCollider : 0)},
                                  {"scale", uniformScale(scale)},
                                  {"sprite", p.file},
                                  {"size", collider},
                                  {"number", i + 1}}));
    scene.add(ctx.templates.make("home", {{"id", "home" + n}, {"name", "Home " + n}, {"position", xyz(h.x, h.y)}}));
    Json sticker = ctx.templates.make("sticker",
                                      {{"id", "sticker" + n},
                                       {"name", "Sticker" + n},
                                       {"position", xyz(h.x, h.y)},
                                       {"scale", uniformScale(scale * trayGrid.fit)},
                                       {"sprite", p.file},
                                       {"size", collider},
                                       {"number", i + 1},
                                       {"home", "home" + n}});
    addPlacedName(sticker, ctx, edition, recipe.stickers[static_cast<std::size_t>(i)]);
    scene.add(std::move(sticker));
  }
  // Over the tray, empty once every sticker is on the board.
  addCelebration(scene,
                 ctx,
                 "sticker",
                 tray.centre(),
                 std::min(tray.width(), tray.height()) * 0.6,
                 board,
                 sideOf(playHalves(BoardSide::Right, edition).second.centre().x));
  scene.add(ctx.templates.make("matching_controller", {{"controller", recipe.controller}}));
}

}  // namespace playtree::content
