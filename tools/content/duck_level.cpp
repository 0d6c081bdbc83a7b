#include "tools/content/duck_level.h"

#include <cctype>
#include <string_view>

#include "tools/content/picture_names.h"
#include "tools/content/puzzle_level.h"

namespace playtree::content {

namespace {

constexpr Point kDuckCentre{640, 345};  // the assembled duck, on the reference screen

// Where each part waits, clear of the duck, the corner controls and each other; one row per part.
struct StartSpot {
  std::string_view part;
  Point at;
};
constexpr StartSpot kStartSpots[] = {
    {"glava", {1082, 515}},
    {"chovka", {1090, 330}},
    {"tqlo", {212, 298}},
    {"opaska", {232, 580}},
    {"krak", {1010, 160}},
    {"krak2", {1150, 160}},
};

constexpr int kPartOrderAbove = 10;  // parts are drawn over every silhouette
constexpr Point kPrizeAt{6.2, 0.3};  // world units: where the head and beak waited, clear of the duck
constexpr double kPrizeSize = 3;

std::string capitalised(std::string text) {
  text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

Point startOf(const std::string& part) {
  for (const StartSpot& s : kStartSpots)
    if (s.part == part) return s.at;
  throw ContentError("the duck part \"" + part + "\" has no start position");
}

}  // namespace

void addDuck(SceneDoc& scene, const BuildContext& ctx, const EditionRecipe& edition) {
  Json layer = ctx.templates.make("duck_layer", {});
  // The pictures have more pixels than the layer's reference pixels they cover.
  const Json scale = uniformScale(1 / ctx.assets.duckResolution());
  Json& children = layer["children"];
  for (const DuckPartAsset& p : ctx.assets.duckParts())
    children.push_back(ctx.templates.make("duck_silhouette",
                                          {{"id", p.name + "black"},
                                           {"name", capitalised(p.name) + "Black"},
                                           {"position", xyz(kDuckCentre.x + p.offsetX, kDuckCentre.y + p.offsetY)},
                                           {"scale", scale},
                                           {"sprite", p.silhouette},
                                           {"order", p.order}}));
  for (const DuckPartAsset& p : ctx.assets.duckParts()) {
    const Point at{edition.along(startOf(p.name).x, kDuckCentre.x), startOf(p.name).y};
    children.push_back(ctx.templates.make("duck_part",
                                          {{"id", p.name},
                                           {"name", capitalised(p.name)},
                                           {"position", xyz(at.x, at.y)},
                                           {"scale", scale},
                                           {"sprite", p.file},
                                           {"order", kPartOrderAbove + p.order},
                                           {"size", xy(p.width, p.height)},
                                           {"drag", "Drag" + capitalised(p.name)},
                                           {"drop", "Drop" + capitalised(p.name)}}));
  }
  scene.add(std::move(layer));
  addCelebration(scene, ctx, "duck", {edition.along(kPrizeAt.x), kPrizeAt.y}, kPrizeSize);
  // The finished duck, about the reference screen's middle, in world units.
  addWinName(scene, ctx, edition, "duck", {edition.along(kPrizeAt.x), kPrizeAt.y + 2.4}, 4.5, {-2.6, -2.6, 2.6, 2.4});
  scene.add(ctx.templates.make("duck_manager", {}));
}

}  // namespace playtree::content
