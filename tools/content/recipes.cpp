/*
 * Reads the recipe JSON files into one Recipes value and checks them on the way, so that later
 * steps can rely on counts, ranges and picture names. Recipes::read runs one reader per file, then
 * makes the checks that need a whole list or an already filled field. A broken rule throws
 * ContentError with text naming the file and, where known, the level, edition or button, and no
 * Recipes is returned. The asset manifest is used here only to prove that a named picture exists.
 */
#include "tools/content/recipes.h"

#include <set>
#include <utility>

namespace playtree::content {

namespace {

using navigation::Edition;

// The names editions.json gives the editions.
constexpr std::pair<const char*, Edition> kEditionNames[] = {
    {"English", Edition::English},
    {"German", Edition::German},
    {"Arabic", Edition::Arabic},
    {"Chinese", Edition::Chinese},
    {"French", Edition::French},
    {"Spanish", Edition::Spanish},
    {"Italian", Edition::Italian},
    {"Japanese", Edition::Japanese},
    {"Portuguese", Edition::Portuguese},
    {"Russian", Edition::Russian},
};

std::string levelWhere(const std::string& file, std::size_t index) {
  return file + " level " + std::to_string(index + 1);
}

// Three or four numbers pass, each from 0 to 1 inclusive. The type test comes before get, so a
// string in the array gives false instead of a JSON exception.
bool isColour(const Json& value) {
  if (!value.is_array() || (value.size() != 3 && value.size() != 4)) return false;
  for (const Json& c : value)
    if (!c.is_number() || c.get<double>() < 0 || c.get<double>() > 1) return false;
  return true;
}

Json colourMember(const Json& object, const std::string& key, const std::string& where) {
  const Json& value = member(object, key, where);
  if (!isColour(value))
    throw ContentError(where + ": \"" + key + "\" must be a colour [r, g, b] with values from 0 to 1");
  return value;
}

// An edition's "digits": ten characters, zero to nine; each may take several bytes of UTF-8.
std::array<std::string, 10> digitsMember(const Json& edition, const std::string& where) {
  std::array<std::string, 10> out{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  // Without the key the edition keeps the ASCII digits set above.
  if (!edition.contains("digits")) return out;
  const std::string text = textMember(edition, "digits", where);
  std::size_t count = 0;
  // Steps through the text one character at a time, taking each length from its first byte. Ten
  // Arabic-Indic digits are 20 bytes: each starts with 0xD9, which is below 0xE0, so the length is
  // 2 and count ends at 10.
  for (std::size_t i = 0; i < text.size(); ++count) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // Characters past the tenth are counted but not stored, so a text that is too long fails the
    // check below instead of writing outside the array.
    if (count < out.size()) out[count] = text.substr(i, length);
    i += length;
  }
  if (count != out.size()) throw ContentError(where + ": \"digits\" must be the ten digits from zero to nine");
  return out;
}

// Only the lookup's exception matters here. It is thrown again with the place in the recipes in
// front, since the manifest cannot know which recipe asked.
void checkPicture(const AssetManifest& assets, const std::string& name, const std::string& where) {
  try {
    assets.picture(name);
  } catch (const ContentError& error) {
    throw ContentError(where + ": " + error.what());
  }
}

std::vector<EditionRecipe> readEditions(const std::filesystem::path& folder) {
  const std::string file = "recipes/editions.json";
  const Json doc = readJsonFile(folder / "editions.json");
  std::vector<EditionRecipe> out;
  for (const Json& e : arrayMember(doc, "editions", file)) {
    const std::string name = textMember(e, "edition", file);
    const std::string where = file + " " + name;
    EditionRecipe r;
    bool known = false;
    // Matches the name exactly, case included; known tells a match apart from the value r.edition
    // started with.
    for (auto [text, edition] : kEditionNames)
      if (name == text) r.edition = edition, known = true;
    if (!known) throw ContentError(file + ": unknown edition \"" + name + "\"");
    r.language = textMember(e, "language", where);
    r.title = textMember(e, "title", where);
    const Json& names = arrayMember(e, "categories", where);
    // The size is checked before the loop below indexes both the JSON array and the four slots of
    // r.categories.
    if (names.size() != 4) throw ContentError(where + ": \"categories\" must name the four categories");
    for (std::size_t i = 0; i < 4; ++i) r.categories[i] = textItem(names[i], where + " categories");
    r.background = colourMember(e, "background", where);
    // An edition without this key keeps the recipe's default direction.
    if (e.contains("rightToLeft")) {
      if (!e["rightToLeft"].is_boolean()) throw ContentError(where + ": \"rightToLeft\" must be true or false");
      r.rightToLeft = e["rightToLeft"].get<bool>();
    }
    r.digits = digitsMember(e, where);
    out.push_back(std::move(r));
  }
  // The other half of the name check: unknown names were refused above, and here every edition in
  // kEditionNames must have turned up. A new entry in that table therefore makes editions.json
  // fail until it has the edition too.
  for (auto [text, edition] : kEditionNames) {
    bool found = false;
    for (const EditionRecipe& r : out) found = found || r.edition == edition;
    if (!found) throw ContentError(file + ": edition \"" + std::string(text) + "\" is missing");
  }
  return out;
}

std::array<CategoryRecipe, 4> readCategories(const std::filesystem::path& folder, const AssetManifest& assets) {
  const std::string file = "recipes/categories.json";
  const Json doc = readJsonFile(folder / "categories.json");
  const Json& list = arrayMember(doc, "categories", file);
  if (list.size() != 4) throw ContentError(file + ": \"categories\" must list Menu1 to Menu4");
  std::array<CategoryRecipe, 4> out;
  // A category is known only by its position: the first entry is Menu1, the fourth Menu4.
  // Reordering the list in the file moves colours and objects to another menu.
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string where = file + " Menu" + std::to_string(i + 1);
    CategoryRecipe& r = out[i];
    r.background = colourMember(list[i], "background", where);
    r.tile = colourMember(list[i], "tile", where);
    r.card = colourMember(list[i], "card", where);
    r.accent = colourMember(list[i], "accent", where);
    for (const Json& o : arrayMember(list[i], "objects", where)) {
      // The braces fill the members in declaration order. "shadow" may be left out and then counts
      // as false.
      MenuObjectRecipe m{textMember(o, "name", where), textMember(o, "picture", where), o.value("shadow", false)};
      checkPicture(assets, m.picture, where + " object " + m.name);
      r.objects.push_back(std::move(m));
    }
  }
  return out;
}

std::vector<PuzzleRecipe> readPuzzles(const std::filesystem::path& folder,
                                      const std::string& name,
                                      const AssetManifest& assets) {
  const std::string file = "recipes/" + name;
  const Json doc = readJsonFile(folder / name);
  std::vector<PuzzleRecipe> out;
  for (const Json& l : arrayMember(doc, "levels", file)) {
    // The level is not in the list yet, so the list's size is its index.
    const std::string where = levelWhere(file, out.size());
    PuzzleRecipe r;
    r.duck = l.value("duck", false);
    r.picture = textMember(l, "picture", where);
    checkPicture(assets, r.picture, where);
    // A duck level is not cut into pieces, so "pieces" is neither required nor read and columns
    // and rows keep their defaults.
    if (!r.duck) {
      const Json& pieces = arrayMember(l, "pieces", where);
      if (pieces.size() != 2 || !pieces[0].is_number_integer() || !pieces[1].is_number_integer())
        throw ContentError(where + ": \"pieces\" must be [columns, rows]");
      r.columns = pieces[0].get<int>();
      r.rows = pieces[1].get<int>();
      // A single row or column is allowed as long as it gives two pieces: [2, 1] passes, [1, 1]
      // fails on the product and [9, 1] on the side limit.
      if (r.columns < 1 || r.rows < 1 || r.columns * r.rows < 2 || r.columns > 8 || r.rows > 8)
        throw ContentError(where + ": \"pieces\" must cut the picture into 2 to 64 pieces, at most 8 a side");
    }
    out.push_back(std::move(r));
  }
  return out;
}

std::vector<StickerRecipe> readStickers(const std::filesystem::path& folder, const AssetManifest& assets) {
  const std::string file = "recipes/stickers.json";
  const Json doc = readJsonFile(folder / "stickers.json");
  std::vector<StickerRecipe> out;
  for (const Json& l : arrayMember(doc, "levels", file)) {
    const std::string where = levelWhere(file, out.size());
    StickerRecipe r;
    // A level that names no controller gets DragDropMatchingItem; any name outside the two below
    // is refused.
    r.controller = l.value("controller", std::string("DragDropMatchingItem"));
    if (r.controller != "DragDropMatchingItem" && r.controller != "DragDropMatchingItem1")
      throw ContentError(where + ": \"controller\" must be DragDropMatchingItem or DragDropMatchingItem1");
    std::set<std::string> seen;
    for (const Json& s : arrayMember(l, "stickers", where)) {
      const std::string picture = textItem(s, where);
      checkPicture(assets, picture, where);
      // insert reports false for a picture already in the set. The set is made anew for each
      // level, so different levels may share a sticker.
      if (!seen.insert(picture).second) throw ContentError(where + ": sticker \"" + picture + "\" is listed twice");
      r.stickers.push_back(picture);
    }
    if (r.stickers.size() < 2 || r.stickers.size() > 12)
      throw ContentError(where + ": a sticker level needs 2 to 12 stickers");
    out.push_back(std::move(r));
  }
  return out;
}

// Appends straight to r instead of returning a list, as one file fills both the palette and the
// drawings. The level number in messages comes from r.drawings.size(), so r.drawings must be empty
// on entry.
void readDrawings(const std::filesystem::path& folder, const AssetManifest& assets, Recipes& r) {
  const std::string file = "recipes/draw.json";
  const Json doc = readJsonFile(folder / "draw.json");
  for (const Json& c : arrayMember(doc, "palette", file)) {
    if (!isColour(c)) throw ContentError(file + ": the palette colour " + c.dump() + " is no [r, g, b] from 0 to 1");
    r.palette.push_back(c);
  }
  if (r.palette.size() < 8) throw ContentError(file + ": the palette needs at least eight colours");
  for (const Json& l : arrayMember(doc, "levels", file)) {
    const std::string where = levelWhere(file, r.drawings.size());
    const std::string picture = textMember(l, "picture", where);
    try {
      // Asks for the picture's colouring entry, not just the picture, so a name that only
      // picture() would accept does not pass for a drawing.
      assets.colouring(picture);
    } catch (const ContentError& error) {
      throw ContentError(where + ": " + error.what());
    }
    r.drawings.push_back(picture);
  }
}

GrownUpsRecipe readGrownUps(const Json& g, const std::string& where) {
  GrownUpsRecipe recipe{textMember(g, "scene", where)};
  const Json& hold = member(g, "holdSeconds", where);
  // Zero is refused here, while an entry button's own holdSeconds may be 0.
  if (!hold.is_number() || hold.get<double>() <= 0)
    throw ContentError(where + ": \"holdSeconds\" must be seconds above 0");
  recipe.holdSeconds = hold.get<double>();
  const Json& at = member(g, "screen", where);
  if (!at.is_array() || at.size() != 2 || !at[0].is_number() || !at[1].is_number())
    throw ContentError(where + ": \"screen\" must be [x fraction, y fraction]");
  recipe.xfrac = at[0].get<double>();
  recipe.yfrac = at[1].get<double>();
  return recipe;
}

void readEntry(const std::filesystem::path& folder, Recipes& r) {
  const std::string file = "recipes/entry.json";
  const Json doc = readJsonFile(folder / "entry.json");
  r.prize = textMember(doc, "prize", file);
  const Json& escape = member(doc, "escape", file);
  if (!escape.is_object()) throw ContentError(file + ": \"escape\" must map each entry scene to a binding");
  for (auto& [scene, binding] : escape.items()) {
    // The texts are read only to prove that they are there. The binding is then stored whole as
    // JSON, with any further keys it has.
    for (const char* key : {"object", "component", "operation"}) textMember(binding, key, file + " escape " + scene);
    r.entryEscape[scene] = binding;
  }
  for (const Json& b : arrayMember(doc, "buttons", file)) {
    EntryButtonRecipe e{textMember(b, "name", file),
                        textMember(b, "message", file),
                        textMember(b, "icon", file),
                        colourMember(b, "colour", file),
                        {}};
    // Until the name is read, messages can give only the file; from here on they name the button
    // as well.
    const std::string where = file + " " + e.name;
    const Json& screen = member(b, "screen", where);
    if (!screen.is_object()) throw ContentError(where + ": \"screen\" must map each entry scene to [x, y] fractions");
    // Each button has one position per entry scene, keyed by the scene's name. The shape is
    // checked before the two fractions are read.
    for (auto& [scene, at] : screen.items()) {
      if (!at.is_array() || at.size() != 2 || !at[0].is_number() || !at[1].is_number())
        throw ContentError(where + ": \"screen\" of " + scene + " must be [x fraction, y fraction]");
      e.screen[scene] = {at[0].get<double>(), at[1].get<double>()};
    }
    if (b.contains("holdSeconds")) {
      if (!b["holdSeconds"].is_number() || b["holdSeconds"].get<double>() < 0)
        throw ContentError(where + ": \"holdSeconds\" must be a number of seconds from 0");
      e.holdSeconds = b["holdSeconds"].get<double>();
    }
    r.entryButtons.push_back(std::move(e));
  }
  // The grown-ups entry is optional; without it r.grownUps stays as it was.
  if (doc.contains("grownUps")) r.grownUps = readGrownUps(doc["grownUps"], file + " grownUps");
}

// Each level of a chain shows a picture of its own.
template <class List, class PictureOf>
void checkDistinct(const List& list, const std::string& file, PictureOf pictureOf) {
  std::set<std::string> seen;
  // Goes by index so that the message can name the later of two levels sharing a picture. If
  // levels 2 and 5 match, level 5 is reported.
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string picture = pictureOf(list[i]);
    // A level without a picture name takes no part, so several of them do not clash.
    if (picture.empty()) continue;
    if (!seen.insert(picture).second)
      throw ContentError(levelWhere(file, i) + ": picture \"" + picture + "\" is used by an earlier level");
  }
}

}  // namespace

// The manifest must be loaded before this is called, because most readers look pictures up in it
// at once.
Recipes Recipes::read(const std::filesystem::path& folder, const AssetManifest& assets) {
  if (!std::filesystem::is_directory(folder)) throw ContentError(folder.string() + ": no recipes folder");
  Recipes r;
  r.editions = readEditions(folder);
  r.categories = readCategories(folder, assets);
  r.levels = readPuzzles(folder, "level.json", assets);
  r.puzzles = readPuzzles(folder, "puzzle.json", assets);
  r.stickers = readStickers(folder, assets);
  readDrawings(folder, assets, r);
  readEntry(folder, r);
  // Has to follow readEntry, which fills r.prize without looking it up.
  checkPicture(assets, r.prize, "recipes/entry.json prize");
  // The two puzzle chains are compared separately, so a picture may appear once in each. Sticker
  // levels are left out, as they may share pictures.
  checkDistinct(r.levels, "recipes/level.json", [](const PuzzleRecipe& p) { return p.picture; });
  checkDistinct(r.puzzles, "recipes/puzzle.json", [](const PuzzleRecipe& p) { return p.picture; });
  checkDistinct(r.drawings, "recipes/draw.json", [](const std::string& p) { return p; });
  return r;
}

// Swaps each decimal character for the edition's own digit, most significant first: 12 gives
// digits[1] followed by digits[2]. A minus sign is kept, since it has no place in the table.
std::string EditionRecipe::number(int n) const {
  std::string out;
  for (char c : std::to_string(n)) out += c == '-' ? "-" : digits[static_cast<std::size_t>(c - '0')];
  return out;
}

// Returns a reference into editions, valid only while this Recipes lives and the list is
// unchanged. After read() every edition in kEditionNames is found, so the throw is for a Recipes
// filled another way or a value outside that table.
const EditionRecipe& Recipes::edition(navigation::Edition e) const {
  for (const EditionRecipe& r : editions)
    if (r.edition == e) return r;
  throw ContentError("recipes/editions.json: an edition is missing");
}

}  // namespace playtree::content
