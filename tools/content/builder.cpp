/*
 * Loads the inputs once, builds each catalogue scene from them with the function for its layer,
 * and hands the finished list to the pack writer. The manifest comes first because the templates
 * and recipes are read against it, and collider boxes and alpha images are prepared before the
 * loop so that scenes share them. Each scene goes through inBothShapes(), which supplies the
 * context to build with.
 */
#include "tools/content/builder.h"

#include <algorithm>
#include <map>

#include "tools/content/build_context.h"
#include "tools/content/colouring_level.h"
#include "tools/content/entry_scenes.h"
#include "tools/content/level_scenes.h"
#include "tools/content/menu_scenes.h"
#include "tools/content/pack_writer.h"
#include "tools/content/portrait_pass.h"

namespace playtree::content {

namespace {

using navigation::Layer;

// Each category's recipes must cover its longest chain in any edition.
void checkRecipeLengths(const Recipes& recipes) {
  // Indexed by category - 1, so category 2 is stickers.json; level scenes must have a category
  // from 1 to 4.
  constexpr const char* kFiles[] = {"level.json", "stickers.json", "puzzle.json", "draw.json"};
  std::map<int, int> longest;
  for (const CatalogueScene& s : navigation::catalogue())
    if (s.layer == Layer::Level) longest[s.category] = std::max(longest[s.category], s.level);
  for (auto [category, count] : longest)
    if (recipeLevels(recipes, category) < count)
      throw ContentError(std::string("recipes/") + kFiles[category - 1] + " describes " +
                         std::to_string(recipeLevels(recipes, category)) + " levels; the catalogue has " +
                         std::to_string(count));
}

// addColouring() throws for a picture that is not in this map, so each drawing has to be entered
// here.
std::map<std::string, PartBoxes> readColouringBoxes(const AssetManifest& assets, const Recipes& recipes) {
  std::map<std::string, PartBoxes> boxes;
  for (const std::string& picture : recipes.drawings) boxes.emplace(picture, colouringBoxes(assets, picture));
  return boxes;
}

std::map<std::string, AlphaImage> readPuzzleAlpha(const AssetManifest& assets, const Recipes& recipes) {
  std::map<std::string, AlphaImage> alpha;
  for (const auto* list : {&recipes.levels, &recipes.puzzles})
    for (const PuzzleRecipe& r : *list)
      if (!r.duck && !alpha.count(r.picture))
        alpha.emplace(r.picture, readAlpha(assets.root() / assets.picture(r.picture).file));
  return alpha;
}

}  // namespace

std::filesystem::path assetsFolder(const std::filesystem::path& dir) {
  // The nested folder wins when both places hold a manifest.
  if (std::filesystem::is_regular_file(dir / "assets" / "manifest.json")) return dir / "assets";
  if (std::filesystem::is_regular_file(dir / "manifest.json")) return dir;
  throw ContentError(dir.string() + ": no generated assets here (neither assets/manifest.json nor manifest.json)");
}

std::vector<SceneDoc> buildScenes(const BuildOptions& options) {
  const AssetManifest assets = AssetManifest::read(assetsFolder(options.assets));
  const Templates templates = Templates::read(options.sources / "templates", assets);
  const Recipes recipes = Recipes::read(options.sources / "recipes", assets);
  checkRecipeLengths(recipes);
  const Routes routes;
  const auto boxes = readColouringBoxes(assets, recipes);
  const auto alpha = readPuzzleAlpha(assets, recipes);
  const PictureNames names = PictureNames::read(options.sources / "recipes", assetsFolder(options.assets));
  // The context holds references to the locals above, so they must outlive it, and their order
  // here must follow the struct's fields.
  const BuildContext ctx{assets, templates, recipes, routes, boxes, alpha, names};

  std::vector<SceneDoc> scenes;
  for (const CatalogueScene& s : navigation::catalogue()) {
    // Use `shaped` inside the lambda, not `ctx`: it carries the portrait flag. Sized pictures must
    // be asked for in the same order in both shapes, because the replay goes by position.
    scenes.push_back(inBothShapes(ctx, [&](const BuildContext& shaped) {
      switch (s.layer) {
        case Layer::Entry:
          return entryScene(shaped, s, options.sources);
        case Layer::MainMenu:
          return mainMenuScene(shaped, s);
        case Layer::Category:
          return categoryScene(shaped, s);
        case Layer::Level:
          // Leaves the switch for the return below, which gives the lambda a result on every path.
          break;
      }
      return levelScene(shaped, s);
    }));
  }
  return scenes;
}

std::size_t buildPack(const BuildOptions& options) {
  const std::vector<SceneDoc> scenes = buildScenes(options);
  // Writing starts after the last scene is built, so an error while building leaves the output
  // path alone.
  writePack(options.out, scenes, assetsFolder(options.assets), options.sources);
  return scenes.size();
}

}  // namespace playtree::content
