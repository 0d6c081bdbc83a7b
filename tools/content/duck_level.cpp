#include "tools/content/duck_level.h"

#include <cctype>
#include <string_view>

#include "tools/content/picture_names.h"
#include "tools/content/puzzle_level.h"
#include "tools/content/reward.h"

namespace playtree::content {

namespace {

constexpr Point kDuckCentre{640, 345};  // the assembled duck, on the reference screen
// In portrait the layer is laid out on 720 x 1200 reference pixels (a 768x1024 tablet shows it at
// 0.85 of its landscape size), the duck in the middle and its parts waiting above and below it.
constexpr Point kPortraitDuckCentre{370, 700};
constexpr double kPortraitReference[] = {720, 1200};

// Where each part waits, clear of the duck, the corner controls and each other; one row per part.
struct StartSpot {
  std::string_view part;
  Point at, portrait;
};
constexpr StartSpot kStartSpots[] = {
    {"glava", {1082, 515}, {250, 1000}},
    {"chovka", {1090, 330}, {480, 1000}},
    {"tqlo", {212, 298}, {200, 300}},
    {"opaska", {232, 580}, {450, 380}},
    {"krak", {1010, 160}, {420, 150}},
    {"krak2", {1150, 160}, {560, 150}},
};

constexpr int kPartOrderAbove = 10;  // parts are drawn over every silhouette
constexpr Point kPrizeAt{6.2, 0.3};  // world units: where the head and beak waited, clear of the duck
constexpr Point kPortraitPrizeAt{0, -4.2};
constexpr double kPrizeSize = 3;
constexpr Point kDuckHalfSize{3.2, 2.2};  // world units, round the assembled duck

std::string capitalised(std::string text) {
  text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

Point startOf(const std::string& part, bool portrait) {
  for (const StartSpot& s : kStartSpots)
    if (s.part == part) return portrait ? s.portrait : s.at;
  throw ContentError("the duck part \"" + part + "\" has no start position");
}

}  // namespace

void addDuck(SceneDoc& scene, const BuildContext& ctx, const EditionRecipe& edition) {
  Json layer = ctx.templates.make("duck_layer", {});
  const Point centre = ctx.portrait ? kPortraitDuckCentre : kDuckCentre;
  if (ctx.portrait) layer["referenceSize"] = Json::array({kPortraitReference[0], kPortraitReference[1]});
  // The pictures have more pixels than the layer's reference pixels they cover.
  const Json scale = uniformScale(1 / ctx.assets.duckResolution());
  Json& children = layer["children"];
  for (const DuckPartAsset& p : ctx.assets.duckParts())
    children.push_back(ctx.templates.make("duck_silhouette",
                                          {{"id", p.name + "black"},
                                           {"name", capitalised(p.name) + "Black"},
                                           {"position", xyz(centre.x + p.offsetX, centre.y + p.offsetY)},
                                           {"scale", scale},
                                           {"sprite", p.silhouette},
                                           {"order", p.order}}));
  for (const DuckPartAsset& p : ctx.assets.duckParts()) {
    const Point start = startOf(p.name, ctx.portrait);
    const Point at{edition.along(start.x, ctx.portrait ? kPortraitReference[0] / 2 : kDuckCentre.x), start.y};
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
  const Point prize = ctx.portrait ? kPortraitPrizeAt : kPrizeAt;
  // The assembled duck in world units, for the rays and the burst: the layer's reference screen is
  // centred on the camera, 72 reference pixels to a unit.
  const double width = ctx.portrait ? kPortraitReference[0] : 1280, height = ctx.portrait ? kPortraitReference[1] : 720;
  const Point mid{(centre.x - width / 2) / 72, (centre.y - height / 2) / 72};
  const Area duck{mid.x - kDuckHalfSize.x, mid.y - kDuckHalfSize.y, mid.x + kDuckHalfSize.x, mid.y + kDuckHalfSize.y};
  addCelebration(
      scene, ctx, "duck", {edition.along(prize.x), prize.y}, kPrizeSize, duck, sideOf(edition.along(kPrizeAt.x)));
  // The name above where the prize lands, the finished duck's area to tap for it again.
  addWinName(scene, ctx, edition, "duck", {edition.along(prize.x), prize.y + 2.4}, 4.5, duck);
  scene.add(ctx.templates.make("duck_manager", {}));
}

}  // namespace playtree::content
