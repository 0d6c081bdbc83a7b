#include "tools/content/colouring_level.h"

#include <algorithm>

#include "tools/content/decorations.h"
#include "tools/content/picture_names.h"
#include "tools/content/puzzle_level.h"
#include "tools/content/reward.h"

namespace playtree::content {

namespace {

constexpr int kColliderCell = 8;       // pixels of a 1024-pixel page: fine enough that every part keeps its own taps
constexpr double kPictureSize = 7.25;  // the picture's larger side, world units
constexpr Point kPictureCentre{-1.7, -0.72};
constexpr Area kPalette{3.45, -4.72, 7.95, 2.95};
constexpr int kPaletteColumns = 2;
constexpr int kFirstPartOrder = 1;
constexpr Point kPrizeAt{-7.05, -0.9};  // in the strip beside the picture, away from the palette
constexpr double kPrizeSize = 2.9;
constexpr Point kBrushAt{2.0, -4.55};  // where the brush waits: below the picture's corner, clear of the palette
constexpr Point kPortraitBrushAt{
    3.3, -1.1};  // at the end of the strip between the picture and the palette, its pictures on screen

// In portrait the picture is above, the palette below it with its rows and columns swapped, and
// the prize over the palette (every colour has been used by then).
struct ColouringPlaces {
  Point picture;
  Area palette;
  bool rowsAcross;  // the colours in rows of kPaletteColumns (landscape) or columns of it
  Point prize;
  Point brush;
};
constexpr ColouringPlaces kLandscape{kPictureCentre, kPalette, true, kPrizeAt, kBrushAt};
constexpr ColouringPlaces kPortrait{{0, 2.85}, {-4.7, -7.9, 4.7, -1.35}, false, {0, -4.6}, kPortraitBrushAt};

// Turns a rectangle measured from the top-left corner, y down, into an offset from the image
// centre, y up. In a 1024 by 1024 image, a rectangle at (512, 0) that is 512 wide and 256 high has
// its centre at (768, 128), so its offset is (256, 384) pixels before the division.
Json boxCollider(const PixelRect& r, int width, int height) {
  return Json{
      {"type", "Collider2D"},
      {"shape", "box"},
      {"size", xy(r.w / kPixelsPerUnit, r.h / kPixelsPerUnit)},
      {"offset",
       xy((r.x + r.w / 2.0 - width / 2.0) / kPixelsPerUnit, (height / 2.0 - (r.y + r.h / 2.0)) / kPixelsPerUnit)}};
}

}  // namespace

PartBoxes colouringBoxes(const AssetManifest& assets, const std::string& picture) {
  const ColouringAsset& set = assets.colouring(picture);
  std::vector<AlphaImage> images;
  for (const std::string& part : set.parts) images.push_back(readAlpha(assets.root() / part));
  PartBoxes out = partBoxes(images, kColliderCell);
  // A part without boxes could not be tapped, so it stops the build here.
  for (std::size_t k = 0; k < out.size(); ++k)
    if (out[k].empty()) throw ContentError((assets.root() / set.parts[k]).string() + ": the part has no opaque pixel");
  return out;
}

void addColouring(SceneDoc& scene, const BuildContext& ctx, const EditionRecipe& edition, const std::string& picture) {
  const ColouringAsset& set = ctx.assets.colouring(picture);
  const auto found = ctx.colouringBoxes.find(picture);
  if (found == ctx.colouringBoxes.end()) throw ContentError("no collider boxes were read for \"" + picture + "\"");
  const PartBoxes& boxes = found->second;
  const double scale = kPictureSize * kPixelsPerUnit / std::max(set.width, set.height);
  const ColouringPlaces& places = ctx.portrait ? kPortrait : kLandscape;
  const Json at = xyz(edition.along(places.picture.x), places.picture.y);

  for (std::size_t k = 0; k < set.parts.size(); ++k) {
    const std::string n = std::to_string(k + 1);
    Json part = ctx.templates.make("colouring_part",
                                   {{"id", "part" + n},
                                    {"name", "Part" + n},
                                    {"position", at},
                                    {"scale", uniformScale(scale)},
                                    {"sprite", set.parts[k]},
                                    {"order", kFirstPartOrder + static_cast<int>(k)}});
    for (const PixelRect& r : boxes[k]) part["components"].push_back(boxCollider(r, set.width, set.height));
    scene.add(std::move(part));
  }
  scene.add(ctx.templates.make("outline",
                               {{"position", at},
                                {"scale", uniformScale(scale)},
                                {"sprite", set.outline},
                                {"order", kFirstPartOrder + static_cast<int>(set.parts.size()) + 1}}));

  // The palette on the reading's far side, its colours in reading order from the top.
  const Area palette = edition.rightToLeft ? mirrored(places.palette) : places.palette;
  addBackdrop(scene, ctx, "Palette", "panel", palette, Json::array({1, 1, 1, 0.6}));
  const auto& colours = ctx.recipes.palette;
  const int lines = (static_cast<int>(colours.size()) + kPaletteColumns - 1) / kPaletteColumns;
  const auto centres = places.rowsAcross ? cellCentres(kPaletteColumns, lines, inflated(places.palette, -0.2))
                                         : cellCentres(lines, kPaletteColumns, inflated(places.palette, -0.2));
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    scene.add(ctx.templates.make("swatch",
                                 {{"id", "swatch" + n},
                                  {"name", "Colour" + n},
                                  {"position", xyz(edition.along(centres[i].x), centres[i].y)},
                                  {"colour", colour(colours[i], 1)}}));
  }
  scene.add(ctx.templates.make("picked_ring", {}));
  scene.add(ctx.templates.make(
      "brush",
      {{"colour", colour(colours.front(), 1)}, {"position", xyz(edition.along(places.brush.x), places.brush.y, -5)}}));
  const Point centre{edition.along(places.picture.x), places.picture.y};
  addCelebration(scene,
                 ctx,
                 "colouring",
                 {edition.along(places.prize.x), places.prize.y},
                 kPrizeSize,
                 inflated({centre.x, centre.y, centre.x, centre.y}, kPictureSize / 2),
                 sideOf(edition.along(kLandscape.prize.x)));
  const double w = set.width * scale / kPixelsPerUnit, h = set.height * scale / kPixelsPerUnit;
  addWinName(scene,
             ctx,
             edition,
             picture,
             {edition.along(places.palette.centre().x - 0.3), places.palette.top + 0.55},
             3.6,
             {centre.x - w / 2, centre.y - h / 2, centre.x + w / 2, centre.y + h / 2});
  scene.add(ctx.templates.make("filling_handler", {}));
}

}  // namespace playtree::content
