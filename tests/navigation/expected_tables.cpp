/*
 * Expands a few compact pattern lists into the full rows the navigation tests expect. A builder
 * walks the editions, or a list that names them, joins class codes, stems and level numbers into
 * class names and keys, and takes most scene texts from the path functions of the naming model.
 * Advert flags on next and back buttons are looked up by the finished class and operation names,
 * so a change of spelling in one list must be made in the other too. The builders return fresh
 * tables by value and change no shared state, so they can be called in any order.
 */
#include "tests/navigation/expected_tables.h"

#include <stdexcept>
#include <string_view>
#include <utility>

namespace nav_test {

namespace {

// A string_view neither converts to std::string implicitly nor joins to one with +, so views pass
// through here before they are concatenated or stored in a row.
std::string str(std::string_view text) { return std::string(text); }

// ---- category menus ----

struct MenuObject {
  // Names may share a category, and each of them still becomes a row of its own: Draw, Jiraf and
  // JirafShadow are three keys that open the same category 2 scene.
  std::string_view name;
  int category;
};

// A line for each category.
// clang-format off
const MenuObject kMenuObjects[] = {
    {"Puzzle1", 1}, {"WoodenPuzzle", 1},
    {"Draw", 2}, {"Jiraf", 2}, {"JirafShadow", 2},
    {"HandPuzzle", 3}, {"Puzzle", 3},
    {"HandCrafted", 4}, {"DrawImages", 4},
};
// clang-format on

std::string categoryMenuClass(Edition edition) {
  // English and German class names do not follow the rule of the last line, so they must be caught
  // before it.
  if (edition == Edition::English) return "NewLevelBehaviourScript";
  if (edition == Edition::German) return "GermanNewLevelBehaviourScript";
  return str(info(edition).classCode) + "LevelBehaviourScript";
}

// ---- level select ----

enum class NumberForm { TwoDigits, StickerCode };

// Where a row group leads: the table's own edition, or a fixed one; some tables differ.
struct Destination {
  // When this is true the fixed edition is ignored; kOwn fills it with English merely because the
  // field needs a value.
  bool own;
  Edition fixed;
};
constexpr Destination kOwn{true, Edition::English};
constexpr Destination to(Edition e) { return {false, e}; }

// A block of level tiles that share a numbering and a destination. Each stem is crossed with each
// number from first to last, both included, so group B with two stems and levels 1 to 20 gives 40
// rows.
struct RowGroup {
  char id;
  std::vector<std::string_view> stems;
  NumberForm form;
  int first;
  int last;
  int category;
  Destination destination;
  std::vector<std::pair<Edition, Edition>> exceptions;  // table edition -> destination edition
};

const std::vector<RowGroup>& rowGroups() {
  // Built once, on the first call, and kept until the program ends, so the references groupById
  // hands out stay valid.
  static const std::vector<RowGroup> groups = {
      {'A', {"Button"}, NumberForm::TwoDigits, 1, 30, 1, kOwn, {}},
      {'B', {"Button", "Image"}, NumberForm::StickerCode, 1, 20, 2, kOwn, {}},
      {'C', {"Button"}, NumberForm::StickerCode, 21, 30, 2, to(Edition::English), {}},
      {'D', {"Puzzle"}, NumberForm::TwoDigits, 1, 20, 3, kOwn, {{Edition::German, Edition::English}}},
      {'E', {"DePuzzle"}, NumberForm::TwoDigits, 1, 20, 3, to(Edition::German), {}},
      {'F', {"Draw"}, NumberForm::TwoDigits, 1, 20, 4, to(Edition::English), {}},
      {'G', {"DeDraw"}, NumberForm::TwoDigits, 1, 20, 4, kOwn, {{Edition::English, Edition::German}}},
      {'H', {"DeButton"}, NumberForm::TwoDigits, 1, 30, 1, to(Edition::German), {}},
      {'I', {"DeButton", "DeImage"}, NumberForm::StickerCode, 1, 20, 2, to(Edition::German), {}},
  };
  return groups;
}

// Each character of groups is the id of a RowGroup, and their order is the order of the rows.
// "ABDEFG" leaves out C, so that table has no keys for stickers 21 to 30.
struct LevelSelectTable {
  Edition edition;
  std::string_view groups;
};

const LevelSelectTable kLevelSelectTables[] = {
    {Edition::English, "ABCDEFG"},
    {Edition::Arabic, "ABDEFG"},
    {Edition::Chinese, "ABCDEFG"},
    {Edition::German, "HICDF"},
    {Edition::French, "ABCDEFG"},
    {Edition::Spanish, "ABCDEFG"},
    {Edition::Italian, "ABCDEFG"},
    {Edition::Portuguese, "ABDEFG"},
    {Edition::Japanese, "ABCDEFG"},
    {Edition::Russian, "ABCDEFG"},
};

// Exceptions win over the group's general destination. Group D leads the French table to French
// puzzles but the German table to English ones; group G leads the French table to French draw
// levels but the English table to German ones.
Edition destinationOf(const RowGroup& group, Edition table) {
  for (const auto& [from, dest] : group.exceptions) {
    if (from == table) return dest;
  }
  return group.destination.own ? table : group.destination.fixed;
}

const RowGroup& groupById(char id) {
  for (const RowGroup& g : rowGroups()) {
    if (g.id == id) return g;
  }
  // An unknown letter in a groups string stops the build here instead of quietly leaving out a
  // block of rows.
  throw std::out_of_range(std::string("no row group ") + id);
}

// Appends the group's rows behind those already there. The number form shapes the key alone, while
// the path takes the plain level: in the French table level 7 of group A has the key Button07, and
// level 7 of group B has Button077 and Image077, which both open French category 2, level 7. The
// third digit keeps the Button keys of A and B apart.
void addGroupRows(std::vector<ExpectedRow>& rows, const RowGroup& group, Edition table) {
  const Edition dest = destinationOf(group, table);
  for (std::string_view stem : group.stems) {
    for (int n = group.first; n <= group.last; ++n) {
      const std::string number = group.form == NumberForm::TwoDigits ? twoDigits(n) : stickerCode(n);
      rows.push_back({str(stem) + number, levelPath(dest, group.category, n)});
    }
  }
}

// ---- next buttons ----

const AdvertOperation kAdvertOperations[] = {
    {"DeNextButtonStickers02", "GoToNextButtonStickers03"},
    {"DeNextButtonStickers02", "GoToNextButtonStickers05"},
    {"DeNextButtonStickers02", "GoToNextButtonStickers07"},
    {"DeNextButtonStickers02", "GoToNextButtonStickers09"},
    {"DeNextButtonStickers02", "GoToNextButtonStickers11"},
    {"DeNextButtonStickers02", "GoToNextButtonStickers13"},
    {"DeNextButtonStickers02", "GoToNextButtonStickers15"},
    {"DeNextButtonStickers02", "GoToNextButtonStickers17"},
    {"DeNextButtonStickers02", "GoToNextButtonStickers19"},
    {"ChNextButtonStickers02", "GoToNextButtonDePuzzle17"},
    {"NextButtonStickers02", "GoToNextButtonDePuzzle13"},
    {"DeBackButtonScriptTwo", "BackToDeSampleScene2"},
};

// Both names must match exactly. DeNextButtonStickers02 has an advert on GoToNextButtonStickers03
// but none on GoToNextButtonStickers04.
bool showsAdvert(std::string_view className, std::string_view operation) {
  for (const AdvertOperation& a : kAdvertOperations) {
    if (a.className == className && a.operation == operation) return true;
  }
  return false;
}

// Operations `stem + number` for levels first..last of one category, two-digit or plain numbers.
void addChain(
    ExpectedClass& c, std::string_view stem, bool twoDigitNumbers, Edition dest, int category, int first, int last) {
  for (int n = first; n <= last; ++n) {
    std::string op = str(stem) + (twoDigitNumbers ? twoDigits(n) : std::to_string(n));
    // Looked up before the row is built, because the next statement moves op away.
    const bool advert = showsAdvert(c.className, op);
    c.rows.push_back({std::move(op), levelPath(dest, category, n), advert});
  }
}

// Adds the next-button classes of one edition: 21 for English and for German, whose draw chain is
// split over 19 classes, and 3 for the others. Chains start at level 2 because the number in an
// operation is the level it opens, not the one it is tapped in.
void addNextButtonsOf(ExpectedTable& table, Edition edition) {
  const std::string code = str(info(edition).classCode);

  ExpectedClass menu1{code + "NextButtonAnimals", "", edition, {}};
  addChain(menu1, "GoToNextLevel", true, edition, 1, 2, 30);
  table.push_back(std::move(menu1));

  if (edition == Edition::English || edition == Edition::German) {
    // One class for level 2, then one class per level, each with one operation.
    ExpectedClass first{code + "NextButtonDraw", "", edition, {}};
    addChain(first, "backTo" + code + "NextSceneDraw", false, edition, 4, 2, 2);
    table.push_back(std::move(first));
    for (int n = 3; n <= 20; ++n) {
      ExpectedClass link{code + "NextButtonDrawTo" + std::to_string(n), "", edition, {}};
      // First and last are equal, so the class gets a single row; for German and level 3 that is
      // DeNextButtonDrawTo3 with backToDeNextButtonToDraw3.
      addChain(link, "backTo" + code + "NextButtonToDraw", false, edition, 4, n, n);
      table.push_back(std::move(link));
    }
  } else {
    ExpectedClass menu4{code + "NextButtonDraw", "", edition, {}};
    addChain(menu4, "backToNextSceneDraw", false, edition, 4, 2, 20);
    table.push_back(std::move(menu4));
  }

  // Despite its name this class also carries puzzle chains. German has the 19 sticker rows alone,
  // Arabic adds its own puzzles for 38, and the other editions add the German puzzles as well for
  // 57.
  ExpectedClass menu23{code + "NextButtonStickers02", "", edition, {}};
  addChain(menu23, "GoToNextButtonStickers", true, edition, 2, 2, 20);
  if (edition != Edition::German) {
    addChain(menu23, "GoToNextButtonPuzzle", true, edition, 3, 2, 20);
  }
  if (edition != Edition::German && edition != Edition::Arabic) {
    addChain(menu23, "GoToNextButtonDePuzzle", true, Edition::German, 3, 2, 20);
  }
  table.push_back(std::move(menu23));
}

// ---- back buttons ----

enum class BackTarget { MainMenu, Category1ByBareName, Category2, Category3, Category4 };

// A pattern that is crossed with the regular editions. The class code goes before the stem, while
// the operation is the same in each of them.
struct BackKind {
  BackTarget target;
  std::string_view stem;       // regular class name after the class code
  std::string_view operation;  // regular operation
};

const BackKind kBackKinds[] = {
    {BackTarget::MainMenu, "BackButton2", "LoadSceneDeSelectLevel"},
    {BackTarget::Category1ByBareName, "BackButton3Script", "backToSampleScene"},
    {BackTarget::Category2, "BackButtonScriptTwo", "BackToSampleScene2"},
    {BackTarget::Category3, "BackButtonScriptPuzzleScene3", "BackToPuzzleScene3"},
    {BackTarget::Category4, "BackButtonDraw", "backToSampleScene3"},
};

// The English and German back buttons, named outside the regular rule.
struct IrregularBack {
  BackTarget target;
  Edition edition;
  std::string_view className;
  std::string_view operation;
};

// English and German are listed in full, even where a name matches a regular stem, because
// regularEditions() leaves them out. German has three classes that lead to its main menu.
const IrregularBack kIrregularBacks[] = {
    {BackTarget::MainMenu, Edition::English, "BackButtonScript2", "backToSelectLevel"},
    {BackTarget::MainMenu, Edition::German, "DeBackButton2", "LoadSceneDeSelectLevel"},
    {BackTarget::MainMenu, Edition::German, "DeBackButtonScript2", "backToDeSelectLevel"},
    {BackTarget::MainMenu, Edition::German, "BackButtonDeSelectLevel", "backToDeSelectLevel"},
    {BackTarget::Category1ByBareName, Edition::English, "BackButton3Script", "backToSampleScene"},
    {BackTarget::Category1ByBareName, Edition::German, "DeBackButtonScipt3", "backToDeSampleScene"},
    {BackTarget::Category2, Edition::English, "BackButtonScriptTwo", "BackToSampleScene2"},
    {BackTarget::Category2, Edition::German, "DeBackButtonScriptTwo", "BackToDeSampleScene2"},
    {BackTarget::Category3, Edition::English, "BackButtonScriptPuzzleScene3", "BackToPuzzleScene3"},
    {BackTarget::Category3, Edition::German, "BackButtonDeScriptPuzzleScene3", "BackToDePuzzleScene3"},
    {BackTarget::Category4, Edition::English, "BackButtonDraw", "backToSampleScene3"},
    {BackTarget::Category4, Edition::German, "DeBackButtonDraw", "backToDeSampleScene3"},
};

// Gives the scene text as the button asks for it, which is a bare name for category 1 and for the
// English main menu and a full path otherwise. Tests that compare texts see the two forms as
// different.
std::string backScene(BackTarget target, Edition edition) {
  switch (target) {
    case BackTarget::MainMenu:
      // The English one names its main menu by bare name.
      return edition == Edition::English ? lastComponent(mainMenuPath(edition)) : mainMenuPath(edition);
    case BackTarget::Category1ByBareName:
      return lastComponent(categoryPath(edition, 1));
    case BackTarget::Category2:
      return categoryPath(edition, 2);
    case BackTarget::Category3:
      return categoryPath(edition, 3);
    case BackTarget::Category4:
      return categoryPath(edition, 4);
  }
  // Reached only by a value outside the enumerators. The switch has no default label, so a
  // compiler can still warn when a new target lacks a case.
  throw std::logic_error("unknown back target");
}

ExpectedClass backClass(std::string className, std::string operation, BackTarget target, Edition edition) {
  // Must come before the return, which moves operation into the row.
  const bool advert = showsAdvert(className, operation);
  return {className, "", edition, {{std::move(operation), backScene(target, edition), advert}}};
}

}  // namespace

// The span points at a constant array of static lifetime, so callers may keep it.
std::span<const AdvertOperation> expectedAdvertOperations() { return kAdvertOperations; }

ExpectedTable expectedLanguageClasses() {
  ExpectedTable table;
  for (const EditionInfo& e : editions()) {
    table.push_back({str(e.languageClass), "", e.edition, {{str(e.languageOperation), mainMenuPath(e.edition)}}});
  }
  return table;
}

ExpectedTable expectedEntryClasses() {
  return {
      {"Languages", "", Edition::English, {{"LoadSceneLanguages", "Languages"}}},
      {"LoadClose", "", Edition::English, {{"LoadSceneCloseToMainMenu", "MainMenu"}}},
      {"BackButtonScript", "", Edition::English, {{"backToMainMenu", "MainMenu"}}},
  };
}

ExpectedTable expectedSceneSelectClasses() {
  // In a keyed class the operation sits on the class and the row key is the name of the tapped
  // object, here ButtonPlay.
  return {{"SceneSelectScript", "selectScene", Edition::English, {{"ButtonPlay", mainMenuPath(Edition::English)}}}};
}

ExpectedTable expectedCategoryMenuClasses() {
  ExpectedTable table;
  for (const EditionInfo& e : editions()) {
    ExpectedClass c{categoryMenuClass(e.edition), "selectScene", e.edition, {}};
    for (const MenuObject& o : kMenuObjects) {
      c.rows.push_back({str(o.name), categoryPath(e.edition, o.category)});
    }
    table.push_back(std::move(c));
  }
  return table;
}

// Keys must stay distinct across the groups of one table, since the object name alone picks the
// row. The English table gets 30 + 40 + 10 + 4 x 20 = 160 rows, the German one 30 + 40 + 10 + 20 +
// 20 = 120.
ExpectedTable expectedLevelSelectClasses() {
  ExpectedTable table;
  for (const LevelSelectTable& t : kLevelSelectTables) {
    ExpectedClass c{str(info(t.edition).classCode) + "SceneLevelSelect", "selectScene", t.edition, {}};
    for (char id : t.groups) addGroupRows(c.rows, groupById(id), t.edition);
    table.push_back(std::move(c));
  }
  return table;
}

ExpectedTable expectedNextButtonClasses() {
  ExpectedTable table;
  for (const EditionInfo& e : editions()) addNextButtonsOf(table, e.edition);
  return table;
}

// Twelve listed classes come first, then five kinds for each of the eight regular editions, which
// makes 52 classes with one row each.
ExpectedTable expectedBackButtonClasses() {
  ExpectedTable table;
  for (const IrregularBack& b : kIrregularBacks) {
    table.push_back(backClass(str(b.className), str(b.operation), b.target, b.edition));
  }
  for (const BackKind& kind : kBackKinds) {
    for (Edition edition : regularEditions()) {
      table.push_back(
          backClass(str(info(edition).classCode) + str(kind.stem), str(kind.operation), kind.target, edition));
    }
  }
  return table;
}

std::vector<std::string> classNames(const ExpectedTable& table) {
  std::vector<std::string> names;
  for (const ExpectedClass& c : table) names.push_back(c.className);
  return names;
}

}  // namespace nav_test
