#include "tools/content/reward.h"

#include <algorithm>
#include <array>

namespace playtree::content {

namespace {

constexpr std::array<const char*, 3> kCheers{"win1", "win2", "win3"};
constexpr const char* kFinaleCheer = "finale";
constexpr const char* kFinalePrize = "trophy";
constexpr double kFlyFrom = 10;      // world units the prize comes from, beyond its side of the screen
constexpr double kRaysReach = 1.45;  // the rays' width, of the picture's larger side
constexpr double kRaysPixels = 512;  // the rays picture's width
constexpr int kBurstCount = 70, kFinaleBurstCount = 150;
constexpr double kBurstSpeed = 9, kFinaleBurstSpeed = 12;

Json binding(const std::string& object, const std::string& component, const std::string& operation) {
  return Json{{"object", object}, {"component", component}, {"operation", operation}};
}

// Once the category is done, a golden halo grows and pulses behind the last level's back control:
// the way back to the category. (The control's own scale is its layout's to set.)
void showTheWayBack(SceneDoc& scene, const BuildContext& ctx, Json& onWin) {
  Json* back = scene.find("back");
  if (!back) throw ContentError(scene.path() + ": the finale has no back control to show the way back");
  Json& children = (*back)["children"];
  if (children.is_null()) children = Json::array();
  children.push_back(ctx.templates.make("way_back", {}));
  onWin.push_back(binding("wayBack", "AnimationController", "start"));
}

}  // namespace

void addCelebration(SceneDoc& scene,
                    const BuildContext& ctx,
                    const std::string& activity,
                    Point prizeAt,
                    double prizeSize,
                    const Area& picture,
                    double flySide) {
  const bool finale = scene.reward.finale;
  const PictureAsset& prize = ctx.assets.picture(finale ? kFinalePrize : ctx.recipes.prize, prizeSize, prizeSize);
  // From beyond the screen's edge on the prize's side, along the empty tray or strip it lands in.
  scene.add(
      ctx.templates.make("prize",
                         {{"position", xyz(prizeAt.x, prizeAt.y, -2)},
                          {"scale", uniformScale(prizeSize * kPixelsPerUnit / std::max(prize.width, prize.height))},
                          {"picture", prize.file},
                          {"flyFrom", xy(flySide * kFlyFrom, 0)}}));
  const Point centre = picture.centre();
  const double reach = std::max(picture.width(), picture.height()) * kRaysReach * (finale ? 1.25 : 1);
  scene.add(ctx.templates.make(
      "win_rays",
      {{"position", xyz(centre.x, centre.y, 1)}, {"scale", uniformScale(reach * kPixelsPerUnit / kRaysPixels)}}));
  scene.add(ctx.templates.make("win_burst",
                               {{"position", xyz(centre.x, centre.y)},
                                {"count", finale ? kFinaleBurstCount : kBurstCount},
                                {"speed", finale ? kFinaleBurstSpeed : kBurstSpeed}}));
  Json celebration = ctx.templates.make(
      "celebration",
      {{"activity", activity},
       {"winSound",
        ctx.assets.sound(
            finale ? kFinaleCheer
                   : kCheers[static_cast<std::size_t>(std::max(scene.reward.level, 1) - 1) % kCheers.size()])}});
  Json& onWin = celebration["components"][0]["onWin"];
  if (finale) showTheWayBack(scene, ctx, onWin);
  scene.add(std::move(celebration));
}

}  // namespace playtree::content
