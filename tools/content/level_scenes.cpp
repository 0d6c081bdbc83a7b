#include "tools/content/level_scenes.h"

#include "tools/content/colouring_level.h"
#include "tools/content/decorations.h"
#include "tools/content/duck_level.h"
#include "tools/content/puzzle_level.h"
#include "tools/content/sticker_level.h"

namespace playtree::content {

namespace {

// Levels count from 1 and the lists from 0, so level 3 reads index 2. `file` is only used to name
// the recipe in the error.
template <class List>
const auto& recipeFor(const List& list, const CatalogueScene& level, const char* file) {
  const auto index = static_cast<std::size_t>(level.level - 1);
  // Level 0 would wrap to a huge index; testing the level itself as well keeps the rule plain.
  if (level.level < 1 || index >= list.size())
    throw ContentError(std::string("recipes/") + file + " has no level " + std::to_string(level.level) +
                       " (needed by " + std::string(level.path) + ")");
  return list[index];
}

}  // namespace

// Categories 1 to 3 have their own lists; any other number is counted as drawings, as in the
// switches below.
int recipeLevels(const Recipes& recipes, int category) {
  switch (category) {
    case 1:
      return static_cast<int>(recipes.levels.size());
    case 2:
      return static_cast<int>(recipes.stickers.size());
    case 3:
      return static_cast<int>(recipes.puzzles.size());
    default:
      return static_cast<int>(recipes.drawings.size());
  }
}

PictureAsset levelPicture(const BuildContext& ctx, const CatalogueScene& level, double size) {
  switch (level.category) {
    case 1:
      return ctx.assets.picture(recipeFor(ctx.recipes.levels, level, "level.json").picture, size, size);
    case 2:
      // A sticker level has no single picture, so the first sticker in its list stands for it.
      return ctx.assets.picture(recipeFor(ctx.recipes.stickers, level, "stickers.json").stickers.front(), size, size);
    case 3:
      return ctx.assets.picture(recipeFor(ctx.recipes.puzzles, level, "puzzle.json").picture, size, size);
    default:
      return ctx.assets.colouringOutline(recipeFor(ctx.recipes.drawings, level, "draw.json"), size, size);
  }
}

SceneDoc levelScene(const BuildContext& ctx, const CatalogueScene& level) {
  const CategoryRecipe& category = ctx.recipes.category(level.category);
  const EditionRecipe& edition = ctx.recipes.edition(level.edition);
  SceneDoc doc{std::string(level.path)};
  const std::optional<ControlRoute> next = ctx.routes.nextFor(level);
  // The finale ends the category: no level comes after this one (a level whose next control no
  // table leads on from keeps its ordinary cheer).
  const auto levels = ctx.routes.levels(level.edition, level.category);
  doc.reward = {level.level, !levels.empty() && levels.back()->level == level.level};
  addCameraAndMusic(doc, ctx, category.background);
  addBackControl(doc, ctx, edition, ctx.routes.backFor(level));
  if (next) addCornerControl(doc, ctx, edition, "next", "next", *next, Corner::TopEnd);
  addLabel(doc,
           ctx,
           "LevelNumber",
           edition.number(level.level),
           {0, underTop(ctx, 4.05)},
           {72, colour(category.accent, 1), ""});

  // Menu1 puts its board on the right and Menu3 on the left, so the two kinds of puzzle differ.
  const Json backing = colour(category.tile, 1);
  switch (level.category) {
    case 1:
      addPuzzle(doc, ctx, edition, recipeFor(ctx.recipes.levels, level, "level.json"), BoardSide::Right, backing);
      break;
    case 2:
      addStickers(doc, ctx, edition, recipeFor(ctx.recipes.stickers, level, "stickers.json"));
      break;
    case 3: {
      const PuzzleRecipe& r = recipeFor(ctx.recipes.puzzles, level, "puzzle.json");
      if (r.duck) addDuck(doc, ctx, edition);
      else addPuzzle(doc, ctx, edition, r, BoardSide::Left, backing);
      break;
    }
    default:
      addColouring(doc, ctx, edition, recipeFor(ctx.recipes.drawings, level, "draw.json"));
      break;
  }
  return doc;
}

}  // namespace playtree::content
