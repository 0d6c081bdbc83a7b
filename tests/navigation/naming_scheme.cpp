/*
 * Builds scene paths from an edition, a category and a level by filling the {R}, {P} and {NN}
 * markers of a path template. The edition picks the template set and the category picks the
 * template and the way the number is written; a short exception list may then replace either
 * before the markers are filled. It all works on constant data, so no call depends on an earlier
 * one. Categories and levels count from 1, and one out of range throws std::out_of_range instead
 * of giving a path.
 */
#include "tests/navigation/naming_scheme.h"

#include <array>
#include <stdexcept>

namespace nav_test {

namespace {

// An empty root does more than shorten a path: regularEditions() reads it as the sign of an
// edition outside the root/prefix scheme. It must stay empty for just the editions that schemeOf()
// gives their own templates. The root cannot be worked out from the prefix, as Fr with Frenski
// shows.
const std::vector<EditionInfo> kEditions = {
    {Edition::English, "English", "", "", "", "LangEngEn", "LoadSceneEngAndSceneEn"},
    {Edition::German, "German", "De", "De", "", "LangDe", "LoadSceneDe"},
    {Edition::Arabic, "Arabic", "Ar", "Ar", "Ar", "LangAr", "LoadSceneAr"},
    {Edition::Chinese, "Chinese", "Ch", "Ch", "Ch", "LangCh", "LoadSceneCh"},
    {Edition::French, "French", "Fr", "Fr", "Frenski", "LangFr", "LoadSceneFr"},
    {Edition::Spanish, "Spanish", "Is", "Is", "Ispanski", "LangEs", "LoadSceneEs"},
    {Edition::Italian, "Italian", "It", "It", "It", "LangIt", "LoadSceneIt"},
    {Edition::Japanese, "Japanese", "Qp", "Qp", "Qponski", "LangJa", "LoadSceneJa"},
    {Edition::Portuguese, "Portuguese", "Pr", "Pr", "Pr", "LangPr", "LoadScenePr"},
    {Edition::Russian, "Russian", "Ru", "Ru", "Ruski", "LangRu", "LoadSceneRu"},
};

// Path templates of one edition: {R} root, {P} scene prefix, {NN} level number as written.
struct PathScheme {
  std::string_view mainMenu;
  // Both arrays are indexed by category - 1, so their order is the category order.
  std::array<std::string_view, kCategories> categoryScenes;
  std::array<std::string_view, kCategories> levels;
};

// Russian, category 3, level 11 fills the third level template to Ruski/Menu3/Level/RuPuzzle011.
const PathScheme kRegularScheme = {
    "{R}/{P}Glavno/{P}SelectLevel",
    {"{R}/Menu1/{P}SampleScene", "{R}/Menu2/{P}SampleScene2", "{R}/Menu3/{P}PuzzleScene3", "{R}/Menu4/{P}SampleScene3"},
    {"{R}/Menu1/Level/{P}Level{NN}",
     "{R}/Menu2/Level/{P}Stickers{NN}",
     "{R}/Menu3/Level/{P}Puzzle{NN}",
     "{R}/Menu4/Level/{P}Draw{NN}"},
};

// Has no {R} or {P}, as both are empty for English; only {NN} is left to fill.
const PathScheme kEnglishScheme = {
    "Scenes/Main/SelectLevel",
    {"Scenes/SampleScene",
     "Scenes/Menu2/SampleScene2",
     "Stickers 2d/Scenes/Menu3/PuzzleScene3",
     "Paint Book 2d/Scenes/SampleScene3"},
    {"Scenes/Levels/Level{NN}",
     "Stickers 2d/Scenes/Stickers{NN}",
     "Stickers 2d/Scenes/Menu3/Puzzle{NN}",
     "Paint Book 2d/Scenes/Draw{NN}"},
};

// The De prefix is spelled out here because it also appears in folder names, at places that differ
// by category.
const PathScheme kGermanScheme = {
    "Scenes/Main/De/DeSelectLevel",
    {"Scenes/DeSampleScene/DeSampleScene",
     "Scenes/Menu2/DeSampleScene2",
     "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzleScene3",
     "Paint Book 2d/Scenes/DeSampleScene3"},
    {"Scenes/Levels/DeLevels/DeLevel{NN}",
     "Stickers 2d/Scenes/DeStikerc/DeStickers{NN}",
     "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle{NN}",
     "Paint Book 2d/Scenes/DeDraw/DeDraw{NN}"},
};

// Level scenes named outside the scheme: a different template or a different number text.
struct NameException {
  Edition edition;
  int category;
  int first;
  int last;
  std::string_view levelTemplate;  // empty: the scheme's
  std::string_view number;         // empty: the scheme's
};

// Both ends of a range count. Russian category 1 level 13 becomes Ruski/Menu1/Level/RuLeve13,
// while level 12 keeps the scheme's Level12 ending. The Italian row changes only the number,
// giving ItPuzzle010 where the scheme would write ItPuzzle10.
const NameException kNameExceptions[] = {
    {Edition::Russian, 1, 13, 30, "{R}/Menu1/Level/{P}Leve{NN}", ""},
    {Edition::Italian, 3, 10, 10, "", "010"},
};

const PathScheme& schemeOf(Edition edition) {
  if (edition == Edition::English) return kEnglishScheme;
  if (edition == Edition::German) return kGermanScheme;
  return kRegularScheme;
}

void checkCategory(int category) {
  if (category < 1 || category > kCategories) {
    throw std::out_of_range("no category " + std::to_string(category));
  }
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so a replacement that contains the marker is not
  // expanded again. The marker must not be empty, since an empty text is found at every position.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// A marker the template lacks is simply not found, so menu templates can leave the number out. A
// template with {NN} needs one, or the marker vanishes without an error.
std::string expand(std::string_view pattern, Edition edition, std::string_view number = {}) {
  const EditionInfo& e = info(edition);
  std::string text = replaceAll(std::string(pattern), "{R}", e.root);
  text = replaceAll(std::move(text), "{P}", e.prefix);
  return replaceAll(std::move(text), "{NN}", number);
}

// The width is a minimum: 7 at width 3 gives "007", and a longer number is kept whole.
std::string padded(int n, std::size_t width) {
  std::string digits = std::to_string(n);
  return digits.size() < width ? std::string(width - digits.size(), '0') + digits : digits;
}

// How a level number is written in a level scene name, by category.
std::string levelNumber(int category, int level) {
  switch (category) {
    case 1:
    case 2:
      return padded(level, 2);
    case 3:
      // The width changes after level 10, so the names run "09", "10", "011", "012".
      return padded(level, level <= 10 ? 2 : 3);
    default:
      return std::to_string(level);
  }
}

const NameException* exceptionFor(Edition edition, int category, int level) {
  for (const NameException& x : kNameExceptions) {
    if (x.edition == edition && x.category == category && level >= x.first && level <= x.last) return &x;
  }
  return nullptr;
}

}  // namespace

const std::vector<EditionInfo>& editions() { return kEditions; }

const EditionInfo& info(Edition edition) {
  for (const EditionInfo& e : kEditions) {
    if (e.edition == edition) return e;
  }
  throw std::out_of_range("unknown edition");
}

std::vector<Edition> regularEditions() {
  std::vector<Edition> regular;
  for (const EditionInfo& e : kEditions) {
    if (!e.root.empty()) regular.push_back(e.edition);
  }
  return regular;
}

// Over the ten editions this gives 300 levels in category 1, 30 + 9 * 20 = 210 in category 2 and
// 200 in each of the other two, 910 in all.
int levelCount(Edition edition, int category) {
  checkCategory(category);
  if (category == 1) return 30;
  if (category == 2 && edition == Edition::English) return 30;
  return 20;
}

std::string mainMenuPath(Edition edition) { return expand(schemeOf(edition).mainMenu, edition); }

std::string categoryPath(Edition edition, int category) {
  checkCategory(category);
  return expand(schemeOf(edition).categoryScenes[category - 1], edition);
}

std::string levelPath(Edition edition, int category, int level) {
  checkCategory(category);
  // The upper limit depends on the edition: category 2 level 25 is a path in English and throws in
  // German.
  if (level < 1 || level > levelCount(edition, category)) {
    throw std::out_of_range("no level " + std::to_string(level) + " in " + std::string(info(edition).name) + " Menu" +
                            std::to_string(category));
  }
  std::string_view pattern = schemeOf(edition).levels[category - 1];
  std::string number = levelNumber(category, level);
  // Applied after the scheme's own choice, because an empty field in the exception means that
  // choice stands.
  if (const NameException* x = exceptionFor(edition, category, level)) {
    if (!x->levelTemplate.empty()) pattern = x->levelTemplate;
    if (!x->number.empty()) number = x->number;
  }
  return expand(pattern, edition, number);
}

std::string twoDigits(int n) { return padded(n, 2); }

// The last digit is repeated after the padded number, so 12 gives "122" and 20 gives "200".
std::string stickerCode(int n) {
  if (n == 10) return "101";  // not "100"
  return padded(n, 2) + std::to_string(n % 10);
}

std::string lastComponent(std::string_view path) {
  const auto slash = path.find_last_of('/');
  // A path without a slash comes back whole, and one that ends in a slash gives an empty name.
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace nav_test
