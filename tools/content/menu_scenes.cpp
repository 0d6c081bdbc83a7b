#include "tools/content/menu_scenes.h"

#include <algorithm>
#include <cmath>

#include "tools/content/decorations.h"
#include "tools/content/level_scenes.h"
#include "tools/content/portrait_pass.h"

namespace playtree::content {

namespace {

// Main menu: four cards side by side under the title.
constexpr double kCardWidth = 3.75, kCardHeight = 7.3, kCardGap = 0.35, kCardCentreY = -0.78;
constexpr double kCardLabelDrop = 0.62;   // from the card's top edge to its label
constexpr double kCardPictureTop = 1.25;  // from the card's top edge to where its pictures start
constexpr double kCardLabelSize = 42;
constexpr double kDoneCountDrop = 0.3;  // from the card's bottom edge to its done-count

// In portrait the cards stand two by two, each card's objects moved together and scaled.
constexpr double kPortraitCardScale = 0.93;
constexpr double kPortraitCardX = 1.945, kPortraitCardY[] = {3.355, -4.095};  // the centres
// Above the cards a tablet's screen leaves 1.45 units: the title a little smaller, and higher.
constexpr double kPortraitTitleY = kPortraitHalfHeight - 0.62, kPortraitTitleScale = 0.85;

// Category scenes: the tile grid below the title; in portrait fewer columns and more rows.
constexpr Area kTileArea{-7.9, -4.8, 7.9, 3.35};
constexpr Area kPortraitTileArea{-4.7, -8.0, 4.7, 6.5};
// Passed to `slotGrid` as the margin; the rest of the cell is the gap between tiles.
constexpr double kTileFill = 0.86;         // of a grid cell
constexpr double kTilePictureSize = 0.56;  // of the tile's width

constexpr double kTitleY = 4.02;

// 7 becomes "07" and 12 stays "12".
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// A rough width of a label in world units: wide for CJK and kana, about half an em for the rest;
// enough to shrink a long category name so it stays on its card.
double estimatedWidth(const std::string& text, double size) {
  double ems = 0;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The first byte of a UTF-8 character tells its length, so the loop steps by characters, not
    // bytes. Characters of three or more bytes count as a full em whatever their script. The text
    // has to be valid UTF-8 for the count to be right.
    const std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    ems += length >= 3 ? 1.0 : 0.56;
    i += length;
  }
  return ems * size / kPixelsPerUnit;
}

double fittedSize(const std::string& text, double size, double width) {
  const double w = estimatedWidth(text, size);
  return w > width ? std::floor(size * width / w) : size;
}

LabelStyle titleStyle(const EditionRecipe& edition, const Json& accent, double size) {
  return {size, colour(accent, 1), edition.language};
}

// One card's objects: the first alone on the upper row, the rest side by side below it; each
// object's collider covers its share of the card, so a tap anywhere on the card opens it.
void addCardObjects(SceneDoc& scene,
                    const BuildContext& ctx,
                    const EditionRecipe& edition,
                    const ControlRoute& menu,
                    double cx,
                    const std::vector<std::string>& names,
                    int category) {
  const CategoryRecipe& recipe = ctx.recipes.category(category);
  // The pictures' space runs from 1.62 down to -4.28, which is 5.9 units: two rows of 2.95, or one
  // row if there is a single object.
  const double top = kCardCentreY + kCardHeight / 2 - kCardPictureTop, bottom = kCardCentreY - kCardHeight / 2 + 0.15;
  const double rowHeight = (top - bottom) / (names.size() > 1 ? 2 : 1);
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Each name from the category-menu table needs a picture in the recipe; the loop at the end
    // checks the opposite direction, so the two sets of names have to agree.
    const auto found = std::find_if(
        recipe.objects.begin(), recipe.objects.end(), [&](const MenuObjectRecipe& o) { return o.name == names[i]; });
    if (found == recipe.objects.end())
      throw ContentError("recipes/categories.json Menu" + std::to_string(category) + ": no picture for the object \"" +
                         names[i] + "\"");
    // Object 0 has the upper row to itself. The others share the lower row, so `inRow` is at least
    // 1 whenever it is used as a divisor.
    const std::size_t row = i == 0 ? 0 : 1, inRow = i == 0 ? 1 : names.size() - 1, column = i == 0 ? 0 : i - 1;
    const double cellWidth = kCardWidth / static_cast<double>(inRow);
    const double x = edition.along(cx - kCardWidth / 2 + cellWidth * (static_cast<double>(column) + 0.5), cx);
    const double y = top - rowHeight * (static_cast<double>(row) + 0.5);
    // Sized by the tighter side of the cell. With three objects the first is min(3.75, 2.95) *
    // 0.84 = 2.48 units and the two below are min(1.875, 2.95) * 0.84 = 1.58.
    const double size = std::min(cellWidth, rowHeight) * 0.84;
    const PictureAsset& picture = ctx.assets.picture(found->picture, size, size);
    // A sprite shows 100 pixels per unit at scale 1, so a 300-pixel picture drawn 1.575 units wide
    // needs scale 0.525. The collider size below is divided by this scale because the object's
    // scale multiplies it again; without that it would not match the cell.
    const double scale = size * kPixelsPerUnit / picture.width;
    // A shadow is the picture tinted black and partly transparent, and its lower order puts it
    // behind the other objects.
    const Json tint = found->shadow ? Json::array({0, 0, 0, 0.45}) : Json::array({1, 1, 1, 1});
    scene.add(ctx.templates.make("menu_object",
                                 {{"id", names[i]},
                                  {"name", names[i]},
                                  {"position", xyz(x, y)},
                                  {"scale", uniformScale(scale)},
                                  {"picture", picture.file},
                                  {"tint", tint},
                                  {"order", found->shadow ? 3 : 4},
                                  {"colliderSize", xy(cellWidth / scale, rowHeight / scale)},
                                  {"class", menu.className},
                                  {"operation", menu.operation}}));
  }
  // Catches a recipe entry that no name in the table uses, such as a misspelt one, which would
  // otherwise never be drawn.
  for (const MenuObjectRecipe& o : recipe.objects)
    if (std::find(names.begin(), names.end(), o.name) == names.end())
      throw ContentError("recipes/categories.json Menu" + std::to_string(category) + ": \"" + o.name +
                         "\" is no object of this category in the category-menu table");
}

// Under a card: a tick and how many of the category's levels are finished.
void addDoneCount(SceneDoc& scene,
                  const BuildContext& ctx,
                  const EditionRecipe& edition,
                  const std::string& card,
                  double cx,
                  std::string_view category) {
  // The template takes the digits as one string, joined in the order the edition lists them.
  std::string digits;
  for (const std::string& digit : edition.digits) digits += digit;
  scene.add(ctx.templates.make("done_count",
                               {{"id", card + "Done"},
                                {"name", card + "Done"},
                                {"position", xyz(cx + 0.2, kCardCentreY - kCardHeight / 2 - kDoneCountDrop)},
                                {"category", std::string(category)},
                                {"digits", digits}}));
}

// Moves the root objects from `first` on as one group: what stood at `origin` stands at `to`,
// everything `scale` times as large and as far from it.
void moveGroup(SceneDoc& doc, std::size_t first, Point origin, Point to, double scale) {
  Json& objects = doc.objects();
  for (std::size_t i = first; i < objects.size(); ++i) {
    Json& o = objects[i];
    Json& p = o["position"];
    p[0] = rounded(to.x + (p[0].get<double>() - origin.x) * scale);
    p[1] = rounded(to.y + (p[1].get<double>() - origin.y) * scale);
    Json s = o.value("scale", Json::array({1, 1, 1}));
    o["scale"] = Json::array({rounded(s[0].get<double>() * scale), rounded(s[1].get<double>() * scale), s[2]});
    for (Json& c : o["components"])
      if (c.value("drawMode", "") == "sliced")
        c["size"] = xy(c["size"][0].get<double>() * scale, c["size"][1].get<double>() * scale);
  }
}

}  // namespace

SceneDoc mainMenuScene(const BuildContext& ctx, const CatalogueScene& scene) {
  const EditionRecipe& edition = ctx.recipes.edition(scene.edition);
  SceneDoc doc{std::string(scene.path)};
  addCameraAndMusic(doc, ctx, edition.background);
  addBackControl(doc, ctx, edition, ctx.routes.entryRoute("Languages", "Languages"));
  addCornerControl(
      doc, ctx, edition, "home", "home", ctx.routes.entryRoute("BackButtonScript", "MainMenu"), Corner::TopEnd);
  addLabel(doc,
           ctx,
           "Title",
           edition.title,
           {0, ctx.portrait ? kPortraitTitleY : kTitleY},
           titleStyle(edition, Json::array({0.12, 0.18, 0.32}), 84));
  if (ctx.portrait) doc.objects().back()["scale"] = uniformScale(kPortraitTitleScale);

  const ControlRoute menu = ctx.routes.categoryMenuClass(scene.edition);
  const auto objects = ctx.routes.categoryMenuObjects(scene.edition);
  for (int category = 1; category <= 4; ++category) {
    const double cx = edition.along((category - 2.5) * (kCardWidth + kCardGap));
    const CategoryRecipe& recipe = ctx.recipes.category(category);
    const std::string card = "card" + std::to_string(category);
    const std::size_t first = doc.objects().size();
    addBackdrop(
        doc,
        ctx,
        card,
        "card",
        {cx - kCardWidth / 2, kCardCentreY - kCardHeight / 2, cx + kCardWidth / 2, kCardCentreY + kCardHeight / 2},
        colour(recipe.card, 1));
    const std::string& label = edition.categories[static_cast<std::size_t>(category - 1)];
    addLabel(doc,
             ctx,
             card + "Label",
             label,
             {cx, kCardCentreY + kCardHeight / 2 - kCardLabelDrop},
             titleStyle(edition, Json::array({1, 1, 1}), fittedSize(label, kCardLabelSize, kCardWidth - 0.8)));
    std::vector<std::string> names;
    for (const auto& [name, target] : objects)
      if (target == category) names.push_back(name);
    addCardObjects(doc, ctx, edition, menu, cx, names, category);
    addDoneCount(doc, ctx, edition, card, cx, ctx.routes.categoryScene(scene.edition, category).path);
    const int row = (category - 1) / 2, column = (category - 1) % 2;
    if (ctx.portrait)
      moveGroup(doc,
                first,
                {cx, kCardCentreY},
                {edition.along(column == 0 ? -kPortraitCardX : kPortraitCardX), kPortraitCardY[row]},
                kPortraitCardScale);
  }
  return doc;
}

SceneDoc categoryScene(const BuildContext& ctx, const CatalogueScene& scene) {
  const EditionRecipe& edition = ctx.recipes.edition(scene.edition);
  const CategoryRecipe& recipe = ctx.recipes.category(scene.category);
  SceneDoc doc{std::string(scene.path)};
  addCameraAndMusic(doc, ctx, recipe.background);
  addBackControl(doc, ctx, edition, ctx.routes.backFor(scene));
  addLabel(doc,
           ctx,
           "Title",
           edition.categories[static_cast<std::size_t>(scene.category - 1)],
           {0, underTop(ctx, kTitleY)},
           titleStyle(edition, recipe.accent, 80));
  doc.add(ctx.templates.make("advert_host", {}));

  const auto levels = ctx.routes.levels(scene.edition, scene.category);
  const int count = static_cast<int>(levels.size());
  const PictureAsset& tileImage = ctx.assets.uiShape("tile");
  const double tileMax = tileImage.width / kPixelsPerUnit;
  const Area& tileArea = ctx.portrait ? kPortraitTileArea : kTileArea;
  const SlotGrid grid = slotGrid(count, tileMax, tileMax, tileArea, kTileFill);
  const double tileSize = tileMax * grid.fit;
  for (int i = 0; i < count; ++i) {
    const CatalogueScene& level = *levels[static_cast<std::size_t>(i)];
    const auto tile = ctx.routes.tileFor(level);
    if (!tile)
      throw ContentError(std::string(scene.path) + ": no level-select table leads to " + std::string(level.path));
    const PictureAsset picture = levelPicture(ctx, level, kTilePictureSize * tileSize);
    const Point at{edition.along(grid.centres[static_cast<std::size_t>(i)].x, tileArea.centre().x),
                   grid.centres[static_cast<std::size_t>(i)].y};
    doc.add(ctx.templates.make(
        "level_tile",
        {{"id", "tile" + twoDigits(level.level)},
         {"name", tile->key},
         {"position", xyz(at.x, at.y)},
         {"scale", uniformScale(tileSize * kPixelsPerUnit / tileImage.width)},
         {"size", xy(tileImage.width / kPixelsPerUnit, tileImage.height / kPixelsPerUnit)},
         {"colour", colour(recipe.tile, 1)},
         {"class", tile->className},
         {"operation", tile->operation},
         {"picture", picture.file},
         {"pictureScale", uniformScale(kTilePictureSize * tileImage.width / std::max(picture.width, picture.height))},
         {"number", edition.number(level.level)},
         {"level", std::string(level.path)}}));
  }
  return doc;
}

}  // namespace playtree::content
