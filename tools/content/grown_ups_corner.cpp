#include "tools/content/grown_ups_corner.h"

#include "tools/content/decorations.h"

namespace playtree::content {

namespace {

// The panel draws over everything the entry scene has, its hold rings and hints included.
constexpr int kPanelOrders = 50;

Json* findById(Json& object, const std::string& id) {
  if (object.value("id", "") == id) return &object;
  if (object.contains("children"))
    for (Json& child : object["children"])
      if (Json* found = findById(child, id)) return found;
  return nullptr;
}

void raiseOrders(Json& object, int by) {
  if (object.contains("components"))
    for (Json& c : object["components"])
      if (c.contains("order")) c["order"] = c["order"].get<int>() + by;
  if (object.contains("children"))
    for (Json& child : object["children"]) raiseOrders(child, by);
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
  for (const char* held : {"startAgainButton", "startAgainConfirm"}) {
    Json* control = findById(panel, held);
    if (!control) throw ContentError(std::string("templates/grown_ups_panel.json: no object \"") + held + "\"");
    addHoldGate(*control, ctx, "Control", recipe.holdSeconds);
  }
  raiseOrders(panel, kPanelOrders);
  scene.add(std::move(panel));
}

}  // namespace playtree::content
