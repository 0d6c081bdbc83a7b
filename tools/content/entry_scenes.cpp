/*
 * Builds an entry scene by wrapping a source JSON file's objects in shared ones from the
 * templates. The source's camera goes in first, then the music, the remaining source objects in
 * their own order, the analytics and the recipe's buttons. The input handler follows because it
 * needs the finished list of button ids; the optional grown-ups corner and the Escape key close
 * the scene. Bad source data or a missing place or binding stops the build with a ContentError.
 */
#include "tools/content/entry_scenes.h"

#include "tools/content/decorations.h"
#include "tools/content/grown_ups_corner.h"

namespace playtree::content {

namespace {

// An entry button's icon: the world size it is drawn at, and the scale of the button and the
// icon in it (sprite_button.json).
constexpr double kIconScale = 0.52 * 0.66;
// About 0.88 world units. The icon's pixels per unit below reduce to its width / 2.56, so a
// picture 256 pixels wide gets 100 and spans 2.56 units before the two scales shrink it to this
// size.
constexpr double kIconSize = 2.56 * kIconScale;

// Looks at the object's own components only, not at its children's.
bool hasComponent(const Json& object, const std::string& type) {
  if (!object.contains("components")) return false;
  for (const Json& c : object["components"])
    if (c.value("type", "") == type) return true;
  return false;
}

// The source's camera, moved to the front and given the audio player and the repeat guard every
// scene's camera has.
Json takeCamera(Json& objects, const BuildContext& ctx) {
  for (auto it = objects.begin(); it != objects.end(); ++it)
    if (hasComponent(*it, "Camera")) {
      // Copied before the erase, which destroys the element and invalidates the iterator;
      // returning straight after keeps the loop from using it again.
      Json camera = *it;
      objects.erase(it);
      for (const char* type : {"AudioPlayer", "RepeatGuard"})
        if (!hasComponent(camera, type)) camera["components"].push_back(Json{{"type", type}});
      return camera;
    }
  return ctx.templates.make("camera", {{"background", Json::array({0.56, 0.82, 0.96, 1})}});
}

}  // namespace

SceneDoc entryScene(const BuildContext& ctx, const CatalogueScene& scene, const std::filesystem::path& sourcesDir) {
  const std::filesystem::path file = sourcesDir / "scenes" / (std::string(scene.path) + ".json");
  Json source = readJsonFile(file);
  if (!source.is_object() || !source.contains("objects") || !source["objects"].is_array())
    throw ContentError(file.string() + ": a scene needs an \"objects\" list");
  Json objects = source["objects"];

  SceneDoc doc{std::string(scene.path)};
  // Takes the camera out of `objects`, so the loop below does not add it a second time.
  doc.add(takeCamera(objects, ctx));
  doc.add(ctx.templates.make("music", {}));
  for (Json& object : objects) doc.add(std::move(object));
  doc.add(ctx.templates.make("analytics", {}));

  Json buttons = Json::array();
  for (const EntryButtonRecipe& b : ctx.recipes.entryButtons) {
    const auto place = b.screen.find(std::string(scene.path));
    if (place == b.screen.end())
      throw ContentError("recipes/entry.json " + b.name + ": no place on the screen of " + std::string(scene.path));
    const auto [xfrac, yfrac] = place->second;
    const std::string id = "button" + b.name;
    const PictureAsset& icon = ctx.assets.resolveSized(b.icon, "recipes/entry.json " + b.name, kIconSize, kIconSize);
    // Fractions run from 0 to 1 across the screen and the world's origin is its centre: xfrac 0.75
    // gives 0.5 * 8.89 = 4.44, yfrac 0.5 gives 0.
    Json button = ctx.templates.make("sprite_button",
                                     {{"id", id},
                                      {"name", b.name},
                                      {"position", xyz((xfrac * 2 - 1) * kHalfWidth, (yfrac * 2 - 1) * kHalfHeight)},
                                      {"colour", colour(b.colour, 1)},
                                      {"message", b.message},
                                      {"icon", icon.file},
                                      {"iconPixelsPerUnit", rounded(icon.width * kIconScale / kIconSize)},
                                      {"xfrac", xfrac},
                                      {"yfrac", yfrac},
                                      {"portraitXfrac", portraitXFraction(xfrac)},
                                      {"portraitYfrac", portraitYFraction(yfrac)}});
    // The gate has to go on before the button is moved into the scene; a hold of 0 leaves a plain
    // tap button.
    if (b.holdSeconds > 0) addHoldGate(button, ctx, "Button", b.holdSeconds);
    doc.add(std::move(button));
    buttons.push_back(id);
  }
  doc.add(ctx.templates.make("input_handler", {{"buttons", buttons}}));
  if (ctx.recipes.grownUps && ctx.recipes.grownUps->scene == scene.path)
    addGrownUpsCorner(doc, ctx, *ctx.recipes.grownUps);
  // Unlike the grown-ups corner, an Escape binding is required for each entry scene.
  const auto escape = ctx.recipes.entryEscape.find(std::string(scene.path));
  if (escape == ctx.recipes.entryEscape.end())
    throw ContentError("recipes/entry.json: no \"escape\" binding for " + std::string(scene.path));
  addEscapeKey(doc, ctx, escape->second);
  return doc;
}

}  // namespace playtree::content
