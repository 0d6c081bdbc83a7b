/*
 * Fills templates for the parts that scenes have in common and adds them to the scene, or, for a
 * hold gate, to an object the caller still holds. Corner controls pick their side and icon by
 * reading direction, while labels and backdrops are placed exactly where the caller says, so
 * mirroring those is the caller's task. The portrait helpers keep a thing's distance from its
 * screen edge rather than its proportion. No state is kept here, but a backdrop that is not a
 * frame asks the manifest for a size and so takes part in its record and replay.
 */
#include "tools/content/decorations.h"

#include <cctype>
#include <string_view>
#include <utility>

#include "tools/content/portrait_pass.h"

namespace playtree::content {

namespace {

// Where the corner controls sit, as fractions of the screen from its lower-left corner.
struct CornerPlace {
  // 0 is the left or bottom edge and 1 the right or top.
  double xfrac, yfrac;
};
constexpr CornerPlace kTopLeft{0.06, 0.9}, kTopRight{0.94, 0.9};

Point worldAt(CornerPlace c) { return {(c.xfrac * 2 - 1) * kHalfWidth, (c.yfrac * 2 - 1) * kHalfHeight}; }

// Arrows drawn pointing left or right, and the one that points the other way.
constexpr std::pair<std::string_view, std::string_view> kMirroredIcons[] = {
    {"back", "next"},
    {"next", "back"},
};

// Icons that are not in the table come back unchanged in both reading directions.
std::string iconFor(const std::string& icon, const EditionRecipe& edition) {
  if (edition.rightToLeft)
    for (auto [drawn, mirrored] : kMirroredIcons)
      if (icon == drawn) return std::string(mirrored);
  return icon;
}

}  // namespace

// The fraction of the portrait screen that lies as many units from the same edge as `frac` of the
// landscape one (the middle stays the middle).
double portraitFraction(double frac, double landscapeSpan, double portraitSpan) {
  // Without this the middle would be measured from the far edge: with spans of 16 and 8 it would
  // land at 1 - 0.5 * 2 = 0.
  if (frac == 0.5) return frac;
  // The distance is taken from the nearer edge. With spans of 16 and 8, 0.06 is 0.96 units from
  // the low edge and becomes 0.12, while 0.94 becomes 1 - 0.06 * 2 = 0.88.
  return rounded(frac < 0.5 ? frac * landscapeSpan / portraitSpan : 1 - (1 - frac) * landscapeSpan / portraitSpan);
}

double portraitXFraction(double xfrac) { return portraitFraction(xfrac, 2 * kHalfWidth, 2 * kPortraitHalfWidth); }
// Across a 720x1280 phone's height, 16:9 as the landscape design's width.
double portraitYFraction(double yfrac) { return portraitFraction(yfrac, 2 * kHalfHeight, 2 * kHalfWidth); }

// Keeps the distance to the top edge: a thing 2 units below the landscape top stays 2 units below
// the portrait top.
double underTop(const BuildContext& ctx, double y) {
  return ctx.portrait ? kPortraitHalfHeight - (kHalfHeight - y) : y;
}

void addCameraAndMusic(SceneDoc& scene, const BuildContext& ctx, const Json& background) {
  scene.add(ctx.templates.make("camera", {{"background", colour(background, 1)}}));
  scene.add(ctx.templates.make("music", {}));
}

void addCornerControl(SceneDoc& scene,
                      const BuildContext& ctx,
                      const EditionRecipe& edition,
                      const std::string& id,
                      const std::string& icon,
                      const ControlRoute& route,
                      Corner corner) {
  std::string name = id;
  // The cast matters because toupper() is undefined for negative char values.
  name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  // The comparison works as an exclusive or: TopStart is on the left when reading left to right
  // and on the right otherwise, and the other corner is the reverse.
  const CornerPlace place = (corner == Corner::TopStart) != edition.rightToLeft ? kTopLeft : kTopRight;
  // The position and the four fractions below come from the same place, so they must change
  // together.
  const Point at = worldAt(place);
  scene.add(ctx.templates.make(
      "corner_control",
      {{"id", id},
       {"name", name},
       {"position", xyz(at.x, at.y)},
       {"icon", iconFor(icon, edition)},
       {"class", route.className},
       {"operation", route.operation},
       {"xfrac", place.xfrac},
       {"yfrac", place.yfrac},
       {"portraitXfrac", rounded(portraitFraction(place.xfrac, 2 * kHalfWidth, 2 * kPortraitHalfWidth))},
       {"portraitYfrac", rounded(portraitFraction(place.yfrac, 2 * kHalfHeight, 2 * kHalfWidth))}}));
}

void addBackControl(SceneDoc& scene, const BuildContext& ctx, const EditionRecipe& edition, const ControlRoute& route) {
  addCornerControl(scene, ctx, edition, "back", "back", route, Corner::TopStart);
  // "back" must match the id given to the control above, since the key finds its target by that
  // id.
  addEscapeKey(scene, ctx, Json{{"object", "back"}, {"component", "Control"}, {"operation", "click"}});
}

// Changes the object in place, so call it before the object is moved into the scene. The object
// needs an id and a name, from which those of the ring and the hint are made.
void addHoldGate(Json& object, const BuildContext& ctx, const std::string& component, double seconds) {
  const std::string id = object.at("id").get<std::string>(), name = object.at("name").get<std::string>();
  bool found = false;
  // A component is known by its "type" or, when it has none, by its "component" member. Each match
  // is gated, and they share one ring and one hint.
  for (Json& c : object["components"])
    if (c.value("type", c.value("component", "")) == component) {
      c["holdSeconds"] = seconds;
      c["holdRing"] = id + "Ring";
      c["holdHint"] = id + "Hint";
      found = true;
    }
  // Thrown before the children are touched, so a failed gate adds no ring or hint.
  if (!found) throw ContentError("object \"" + name + "\" has no " + component + " to gate");
  Json& children = object["children"];
  // Indexing creates a null member when the object had no children, and it has to become an array
  // before anything is appended.
  if (children.is_null()) children = Json::array();
  children.push_back(ctx.templates.make("hold_ring", {{"id", id + "Ring"}, {"name", name + "Ring"}}));
  Json hint = ctx.templates.make("hold_hint", {{"id", id + "Hint"}, {"name", name + "Hint"}});
  // A control in the right half shows its hint on its left, where the screen goes on.
  const Json& place = object.contains("position") ? object["position"] : Json();
  // A missing position, or an x of 0 or less, leaves the hint where its template puts it;
  // otherwise an offset of 1.5 becomes -1.5.
  if (place.is_array() && !place.empty() && place[0].is_number() && place[0].get<double>() > 0)
    hint["position"][0] = -hint["position"][0].get<double>();
  children.push_back(std::move(hint));
}

void addEscapeKey(SceneDoc& scene, const BuildContext& ctx, const Json& binding) {
  // The binding needs these three members: at() throws when one is missing.
  scene.add(ctx.templates.make("escape_key",
                               {{"object", binding.at("object")},
                                {"component", binding.at("component")},
                                {"operation", binding.at("operation")}}));
}

// The id doubles as the object's name, and a fractional size is cut, so 28.9 becomes 28.
void addLabel(SceneDoc& scene,
              const BuildContext& ctx,
              const std::string& id,
              const std::string& text,
              Point at,
              const LabelStyle& style) {
  scene.add(ctx.templates.make("label",
                               {{"id", id},
                                {"name", id},
                                {"position", xyz(at.x, at.y)},
                                {"text", text},
                                {"language", style.language},
                                {"size", static_cast<int>(style.size)},
                                {"colour", style.colour}}));
}

void addBackdrop(SceneDoc& scene,
                 const BuildContext& ctx,
                 const std::string& id,
                 const std::string& shape,
                 const Area& area,
                 const Json& colourValue) {
  const Point c = area.centre();
  // The lookup without a size is needed here because it alone carries the slice border, and it
  // leaves the recorded choices untouched.
  const PictureAsset& frame = ctx.assets.uiShape(shape);
  if (frame.sliceBorder > 0) {
    // A frame keeps its corners and stretches between them, however large the area.
    scene.add(ctx.templates.make("sliced_backdrop",
                                 {{"id", id},
                                  {"name", id},
                                  {"position", xyz(c.x, c.y, 1)},
                                  {"sprite", frame.file},
                                  {"size", xy(area.width(), area.height())},
                                  {"border", frame.sliceBorder},
                                  {"pixelsPerUnit", kSlicedPixelsPerUnit},
                                  {"colour", colourValue}}));
    return;
  }
  // In a replay this may be the file chosen for the landscape area, so the scale is worked out
  // from the returned image's own pixels. At 100 pixels a unit, a 4-unit-wide area and a 200-pixel
  // image would give 400 / 200 = 2.
  const PictureAsset& image = ctx.assets.uiShape(shape, area.width(), area.height());
  scene.add(ctx.templates.make("backdrop",
                               {{"id", id},
                                {"name", id},
                                {"position", xyz(c.x, c.y, 1)},
                                {"scale",
                                 Json::array({rounded(area.width() * kPixelsPerUnit / image.width),
                                              rounded(area.height() * kPixelsPerUnit / image.height),
                                              1})},
                                {"sprite", image.file},
                                {"colour", colourValue}}));
}

}  // namespace playtree::content
