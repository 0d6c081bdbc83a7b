#include "tools/content/grown_ups_corner.h"

#include "tools/content/decorations.h"

namespace playtree::content {

namespace {

// The panel draws over everything the entry scene has, its hold rings and hints included.
constexpr int kPanelOrders = 50;

// Depth-first search, the object itself included. The result points into the tree, so it holds
// only while the arrays around it stay unchanged.
Json* findById(Json& object, const std::string& id) {
  if (object.value("id", "") == id) return &object;
  if (object.contains("children"))
    for (Json& child : object["children"])
      if (Json* found = findById(child, id)) return found;
  return nullptr;
}

Json& panelObject(Json& panel, const std::string& id) {
  Json* object = findById(panel, id);
  if (!object) throw ContentError("templates/grown_ups_panel.json: no object \"" + id + "\"");
  return *object;
}

// Adds to each order, so the panel's parts keep their order among themselves.
void raiseOrders(Json& object, int by) {
  if (object.contains("components"))
    for (Json& c : object["components"])
      if (c.contains("order")) c["order"] = c["order"].get<int>() + by;
  if (object.contains("children"))
    for (Json& child : object["children"]) raiseOrders(child, by);
}

// On an upright screen the panel is a tall card, 9.5 units wide: each sound's switch on the left
// of its row, the row's five volume steps beside it under the sound's name, "start again" under
// the three, and its question and answers under it. Each object is moved from its landscape place.
struct PortraitMove {
  const char* id;
  double dx, dy;
};
constexpr double kSwitchDx = 0.8, kLabelDx = -3.7, kLabelRise = 1.1, kStepsDx = 0.3, kStepsDrop = 0.15;
constexpr struct {
  const char* row;
  double dy;
} kSoundRows[] = {{"music", 2.2}, {"sounds", 0.85}, {"voice", -0.5}};
constexpr PortraitMove kPortraitMoves[] = {
    {"grownUpsTitle", 0, 2.85},
    {"grownUpsClose", -1.65, 2.85},
    {"startAgainButton", kSwitchDx, -1.45},
    {"startAgainLabel", 1.3, -1.45},
    {"startAgainQuestion", -1.95, -3.1},
    {"startAgainConfirm", -2.05, -3.15},
    {"startAgainKeep", -1.85, -3.15},
    {"startAgainCleared", -1.95, -2.65},
};
constexpr double kPortraitCardScale[] = {1.9, 3.77};

void move(Json& panel, const std::string& id, double dx, double dy) {
  Json& p = panelObject(panel, id)["position"];
  p = xyz(p[0].get<double>() + dx, p[1].get<double>() + dy, p[2].get<double>());
}

void layOutUpright(Json& panel) {
  for (const PortraitMove& m : kPortraitMoves) move(panel, m.id, m.dx, m.dy);
  for (const auto& [row, dy] : kSoundRows) {
    move(panel, std::string(row) + "Switch", kSwitchDx, dy);
    move(panel, std::string(row) + "Label", kLabelDx, dy + kLabelRise);
    for (int step = 1; step <= 5; ++step)
      move(panel, std::string(row) + "Step" + std::to_string(step), kStepsDx, dy - kStepsDrop);
  }
  panelObject(panel, "grownUpsCard")["scale"] = xyz(kPortraitCardScale[0], kPortraitCardScale[1], 1);
}

}  // namespace

void addGrownUpsCorner(SceneDoc& scene, const BuildContext& ctx, const GrownUpsRecipe& recipe) {
  Json door =
      ctx.templates.make("grown_ups_door",
                         {{"position", xyz((recipe.xfrac * 2 - 1) * kHalfWidth, (recipe.yfrac * 2 - 1) * kHalfHeight)},
                          {"xfrac", recipe.xfrac},
                          {"yfrac", recipe.yfrac},
                          {"portraitXfrac", portraitXFraction(recipe.xfrac)},
                          {"portraitYfrac", portraitYFraction(recipe.yfrac)}});
  addHoldGate(door, ctx, "Control", recipe.holdSeconds);
  scene.add(std::move(door));

  Json panel = ctx.templates.make("grown_ups_panel", {});
  for (const char* held : {"startAgainButton", "startAgainConfirm"})
    addHoldGate(panelObject(panel, held), ctx, "Control", recipe.holdSeconds);
  if (ctx.portrait) layOutUpright(panel);
  raiseOrders(panel, kPanelOrders);
  scene.add(std::move(panel));
}

}  // namespace playtree::content
