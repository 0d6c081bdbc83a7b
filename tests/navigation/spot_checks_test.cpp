// Single cases worth seeing spelled out: irregular names, number forms, keys that must do
// nothing, and texts that must or must not be catalogue scenes.
#include "navigation/catalogue.h"
#include "navigation/route_tables.h"
#include "tests/navigation/catalogue_lookup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace nav_test {
namespace {

namespace nav = playtree::navigation;

// What a class opens for an operation or object name; nothing when it has no such row.
std::optional<std::string_view> opens(std::string_view className, std::string_view key) {
  // Route classes hold one row per operation, while the keyed classes searched further down hold
  // rows with a key, so the two shapes need separate loops. The braced list works because the four
  // functions return the same type.
  for (auto classes :
       {nav::languageClasses(), nav::entryClasses(), nav::nextButtonClasses(), nav::backButtonClasses()}) {
    // The first class with the asked name settles the answer. If it lacks the row, the search ends
    // there with nullopt, so a class of the same name in a later family is not consulted. If an
    // operation were listed twice, the earlier row would win.
    for (const auto& c : classes) {
      if (c.className != className) continue;
      for (const auto& r : c.routes) {
        if (r.operation == key) return r.scene;
      }
      return std::nullopt;
    }
  }
  // Same search over the classes whose rows are keyed by object name. The comparison is on the
  // whole text, so case and trailing blanks count: "ButtonPlay" finds its row in
  // SceneSelectScript, but "ButtonPlay " does not.
  for (auto classes : {nav::sceneSelectClasses(), nav::categoryMenuClasses(), nav::levelSelectClasses()}) {
    for (const auto& c : classes) {
      if (c.className != className) continue;
      for (const auto& r : c.rows) {
        if (r.key == key) return r.scene;
      }
      return std::nullopt;
    }
  }
  // A class name found in no family is recorded as a test failure. Without this, a misspelt class
  // in a case that expects kNothing would return nullopt and pass without testing anything.
  ADD_FAILURE() << "no class " << className;
  return std::nullopt;
}

// Reads the advert flag of one operation, looking only at next and back buttons. Unlike opens(),
// it does not return when the class lacks the row; the search runs on and ends in the failure
// below, since a flag can only be checked on a row that exists. The false returned after that
// failure is only a filler, so a case that expects true then reports a second failure.
bool showsAdvertFirst(std::string_view className, std::string_view operation) {
  for (auto classes : {nav::nextButtonClasses(), nav::backButtonClasses()}) {
    for (const auto& c : classes) {
      if (c.className != className) continue;
      for (const auto& r : c.routes) {
        if (r.operation == operation) return r.advertFirst;
      }
    }
  }
  ADD_FAILURE() << "no operation " << className << "." << operation;
  return false;
}

// A default-constructed view is empty, and the tests branch on scene.empty() to choose between
// expecting a scene and expecting none. An empty scene in a case therefore cannot mean a row that
// opens an empty text.
constexpr std::string_view kNothing;  // the row is absent: the call does nothing

// One call and its outcome. The key is an operation name for language, entry, next and back
// classes, and an object name for the scene select, category menu and level select classes;
// opens() finds out which from the class name.
struct OpensCase {
  std::string_view className;
  std::string_view key;
  std::string_view scene;
};

// In the three-digit sticker tiles that open a scene here, the first two digits give the level:
// Button022 opens ChStickers02, Button101 opens ChStickers10 and Button255 opens Stickers25.
// Padding differs between a key and its scene, as Puzzle12 opens ChPuzzle012 and Draw09 opens
// Draw9, so a path cannot be built by copying the digits. Neighbouring cases pin where a pattern
// changes: RuLevel12 is followed by RuLeve13, and Button211 has a row in the Ch class but none in
// the Ar and Pr classes.
const OpensCase kOpensCases[] = {
    // The play button matches its name exactly.
    {"SceneSelectScript", "ButtonPlay", "Scenes/Main/SelectLevel"},
    {"SceneSelectScript", "buttonPlay", kNothing},
    {"SceneSelectScript", "ButtonPlay ", kNothing},
    {"SceneSelectScript", "Play", kNothing},
    {"LoadClose", "LoadSceneCloseToMainMenu", "MainMenu"},
    {"BackButtonScript", "backToMainMenu", "MainMenu"},
    {"Languages", "LoadSceneLanguages", "Languages"},
    {"LangEngEn", "LoadSceneEngAndSceneEn", "Scenes/Main/SelectLevel"},
    {"LangFr", "LoadSceneFr", "Frenski/FrGlavno/FrSelectLevel"},
    // Category menus: "Draw" opens Menu2; whole names only.
    {"ArLevelBehaviourScript", "Draw", "Ar/Menu2/ArSampleScene2"},
    {"ArLevelBehaviourScript", "Puzzle", "Ar/Menu3/ArPuzzleScene3"},
    {"ArLevelBehaviourScript", "Puzzle1", "Ar/Menu1/ArSampleScene"},
    {"ArLevelBehaviourScript", "Jiraf", "Ar/Menu2/ArSampleScene2"},
    {"ArLevelBehaviourScript", "JirafShadow", "Ar/Menu2/ArSampleScene2"},
    {"ArLevelBehaviourScript", "WoodenPuzzle", "Ar/Menu1/ArSampleScene"},
    {"ArLevelBehaviourScript", "puzzle1", kNothing},
    {"ArLevelBehaviourScript", "DRAW", kNothing},
    {"ArLevelBehaviourScript", "Draw ", kNothing},
    {"GermanNewLevelBehaviourScript", "Puzzle1", "Scenes/DeSampleScene/DeSampleScene"},
    {"NewLevelBehaviourScript", "Puzzle1", "Scenes/SampleScene"},
    {"FrLevelBehaviourScript", "HandPuzzle", "Frenski/Menu3/FrPuzzleScene3"},
    // Level tiles.
    {"FrSceneLevelSelect", "Puzzle07", "Frenski/Menu3/Level/FrPuzzle07"},
    {"ChSceneLevelSelect", "Button10", "Ch/Menu1/Level/ChLevel10"},
    {"ChSceneLevelSelect", "Button101", "Ch/Menu2/Level/ChStickers10"},
    {"ChSceneLevelSelect", "Button100", kNothing},
    {"ChSceneLevelSelect", "Button022", "Ch/Menu2/Level/ChStickers02"},
    {"ChSceneLevelSelect", "Image022", "Ch/Menu2/Level/ChStickers02"},
    {"ChSceneLevelSelect", "Image211", kNothing},
    {"SceneLevelSelect", "Image300", kNothing},
    {"ArSceneLevelSelect", "Button211", kNothing},
    {"PrSceneLevelSelect", "Button211", kNothing},
    {"ChSceneLevelSelect", "Button211", "Stickers 2d/Scenes/Stickers21"},
    {"DeSceneLevelSelect", "Button01", kNothing},
    {"DeSceneLevelSelect", "Image011", kNothing},
    {"DeSceneLevelSelect", "DePuzzle01", kNothing},
    {"DeSceneLevelSelect", "DeDraw01", kNothing},
    {"DeSceneLevelSelect", "DeButton01", "Scenes/Levels/DeLevels/DeLevel01"},
    {"ArSceneLevelSelect", "DeDraw05", "Ar/Menu4/Level/ArDraw5"},
    {"SceneLevelSelect", "DeDraw05", "Paint Book 2d/Scenes/DeDraw/DeDraw5"},
    {"ChSceneLevelSelect", "Button1", kNothing},
    {"ChSceneLevelSelect", "button01", kNothing},
    {"ChSceneLevelSelect", "Button01 ", kNothing},
    {"RuSceneLevelSelect", "Button12", "Ruski/Menu1/Level/RuLevel12"},
    {"RuSceneLevelSelect", "Button13", "Ruski/Menu1/Level/RuLeve13"},
    {"ItSceneLevelSelect", "Puzzle10", "It/Menu3/Level/ItPuzzle010"},
    {"ItSceneLevelSelect", "Puzzle09", "It/Menu3/Level/ItPuzzle09"},
    {"ChSceneLevelSelect", "Button07", "Ch/Menu1/Level/ChLevel07"},
    {"ChSceneLevelSelect", "Image101", "Ch/Menu2/Level/ChStickers10"},
    {"ChSceneLevelSelect", "Button255", "Stickers 2d/Scenes/Stickers25"},
    {"ChSceneLevelSelect", "Puzzle12", "Ch/Menu3/Level/ChPuzzle012"},
    {"ChSceneLevelSelect", "DePuzzle03", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle03"},
    {"ChSceneLevelSelect", "Draw09", "Paint Book 2d/Scenes/Draw9"},
    {"ChSceneLevelSelect", "DeDraw09", "Ch/Menu4/Level/ChDraw9"},
    {"DeSceneLevelSelect", "DeButton05", "Scenes/Levels/DeLevels/DeLevel05"},
    {"DeSceneLevelSelect", "DeImage122", "Stickers 2d/Scenes/DeStikerc/DeStickers12"},
    {"DeSceneLevelSelect", "Puzzle11", "Stickers 2d/Scenes/Menu3/Puzzle011"},
    {"SceneLevelSelect", "Button300", "Stickers 2d/Scenes/Stickers30"},
    {"SceneLevelSelect", "DeDraw14", "Paint Book 2d/Scenes/DeDraw/DeDraw14"},
    // Next buttons: named after the level they open.
    {"ArNextButtonAnimals", "GoToNextLevel02", "Ar/Menu1/Level/ArLevel02"},
    {"ArNextButtonAnimals", "GoToNextLevel01", kNothing},
    {"ArNextButtonAnimals", "GoToNextLevel31", kNothing},
    {"ArNextButtonDraw", "backToNextSceneDraw9", "Ar/Menu4/Level/ArDraw9"},
    {"ArNextButtonDraw", "backToNextSceneDraw09", kNothing},
    {"ArNextButtonStickers02", "GoToNextButtonStickers09", "Ar/Menu2/Level/ArStickers09"},
    {"ArNextButtonStickers02", "GoToNextButtonStickers9", kNothing},
    {"FrNextButtonStickers02", "GoToNextButtonPuzzle08", "Frenski/Menu3/Level/FrPuzzle08"},
    {"FrNextButtonStickers02", "GoToNextButtonPuzzle11", "Frenski/Menu3/Level/FrPuzzle011"},
    {"RuNextButtonAnimals", "GoToNextLevel12", "Ruski/Menu1/Level/RuLevel12"},
    {"RuNextButtonAnimals", "GoToNextLevel13", "Ruski/Menu1/Level/RuLeve13"},
    {"ItNextButtonStickers02", "GoToNextButtonPuzzle10", "It/Menu3/Level/ItPuzzle010"},
    {"ArNextButtonStickers02", "GoToNextButtonDePuzzle02", kNothing},
    {"DeNextButtonStickers02", "GoToNextButtonDePuzzle02", kNothing},
    {"DeNextButtonStickers02", "GoToNextButtonPuzzle02", kNothing},
    {"NextButtonDrawTo7", "backToNextButtonToDraw7", "Paint Book 2d/Scenes/Draw7"},
    {"NextButtonDrawTo8", "backToNextButtonToDraw7", kNothing},
    {"DeNextButtonDrawTo7", "backToDeNextButtonToDraw7", "Paint Book 2d/Scenes/DeDraw/DeDraw7"},
    {"DeNextButtonDrawTo7", "backToNextButtonToDraw7", kNothing},
    {"NextButtonDraw", "backToNextSceneDraw2", "Paint Book 2d/Scenes/Draw2"},
    {"DeNextButtonDraw", "backToDeNextSceneDraw2", "Paint Book 2d/Scenes/DeDraw/DeDraw2"},
    {"DeNextButtonStickers02", "GoToNextButtonStickers03", "Stickers 2d/Scenes/DeStikerc/DeStickers03"},
    {"DeNextButtonStickers02", "GoToNextButtonStickers04", "Stickers 2d/Scenes/DeStikerc/DeStickers04"},
    // Back buttons.
    {"ArBackButton3Script", "backToSampleScene", "ArSampleScene"},
    {"BackButtonScript2", "backToSelectLevel", "SelectLevel"},
    {"DeBackButton2", "LoadSceneDeSelectLevel", "Scenes/Main/De/DeSelectLevel"},
    {"DeBackButtonScript2", "backToDeSelectLevel", "Scenes/Main/De/DeSelectLevel"},
    {"BackButtonDeSelectLevel", "backToDeSelectLevel", "Scenes/Main/De/DeSelectLevel"},
    {"DeBackButtonScriptTwo", "BackToDeSampleScene2", "Scenes/Menu2/DeSampleScene2"},
    {"RuBackButton2", "LoadSceneDeSelectLevel", "Ruski/RuGlavno/RuSelectLevel"},
    {"FrBackButtonScriptPuzzleScene3", "BackToPuzzleScene3", "Frenski/Menu3/FrPuzzleScene3"},
};

// Checks the rows through opens(), without running a scene. The expectations do not abort, so one
// run reports every wrong case.
TEST(SpotChecks, OperationsAndTilesOpenTheirScene) {
  for (const OpensCase& c : kOpensCases) {
    const auto scene = opens(c.className, c.key);
    if (c.scene.empty()) {
      // The optional itself is tested, not its text, so a row that exists with an empty scene
      // still fails here. value_or keeps the message valid when there is no scene to print.
      EXPECT_FALSE(scene) << c.className << " \"" << c.key << "\" should do nothing, opens " << scene.value_or("");
    } else {
      // A missing row is compared as the text "<nothing>", which equals no expected scene. The
      // mismatch is then reported like any other, where reading an empty optional through value()
      // would throw.
      EXPECT_EQ(scene.value_or("<nothing>"), c.scene) << c.className << " \"" << c.key << "\"";
    }
  }
}

// One next or back operation and the advert flag its row must carry. The row has to exist, because
// showsAdvertFirst() reports a missing one as a failure.
struct AdvertCase {
  std::string_view className;
  std::string_view operation;
  bool advertFirst;
};

// The flag belongs to the pair of class and operation, not to the operation alone.
// GoToNextButtonDePuzzle17 shows an advert first in ChNextButtonStickers02 but not in
// NextButtonStickers02, and GoToNextButtonDePuzzle13 is the other way round.
TEST(SpotChecks, AdvertBeforeTheLoad) {
  const AdvertCase cases[] = {
      {"DeNextButtonStickers02", "GoToNextButtonStickers03", true},
      {"DeNextButtonStickers02", "GoToNextButtonStickers04", false},
      {"ChNextButtonStickers02", "GoToNextButtonDePuzzle17", true},
      {"ChNextButtonStickers02", "GoToNextButtonDePuzzle13", false},
      {"NextButtonStickers02", "GoToNextButtonDePuzzle13", true},
      {"NextButtonStickers02", "GoToNextButtonDePuzzle17", false},
      {"DeBackButtonScriptTwo", "BackToDeSampleScene2", true},
      {"BackButtonScriptTwo", "BackToSampleScene2", false},
  };
  // The message names both class and operation, since the operation alone would be ambiguous in
  // this list.
  for (const AdvertCase& c : cases) {
    EXPECT_EQ(showsAdvertFirst(c.className, c.operation), c.advertFirst) << c.className << "." << c.operation;
  }
}

// The text is what a caller would ask to load: a full path, or a bare scene name such as "Draw1".
// The scene is the full path that the lookup must return for it.
struct CatalogueCase {
  std::string_view text;
  std::string_view scene;  // the scene it designates; empty: none
};

// Bare names must lead to their full path, so "SelectLevel" gives Scenes/Main/SelectLevel, and a
// full path must give itself. Near misses must give nothing: a different case, a missing blank in
// "Stickers2d", a number past the end such as Stickers31, or other padding. The padding has no
// common rule, as ArPuzzle10 and ItPuzzle010 are both scenes while ItPuzzle10 is not.
TEST(SpotChecks, TextsAndTheScenesTheyDesignate) {
  const CatalogueCase cases[] = {
      {"ArSampleScene", "Ar/Menu1/ArSampleScene"},
      {"Ar/Menu1/ArSampleScene", "Ar/Menu1/ArSampleScene"},
      {"Draw1", "Paint Book 2d/Scenes/Draw1"},
      {"SelectLevel", "Scenes/Main/SelectLevel"},
      {"DeSampleScene", "Scenes/DeSampleScene/DeSampleScene"},
      {"MainMenu", "MainMenu"},
      {"Languages", "Languages"},
      {"Ar/Menu3/Level/ArPuzzle011", "Ar/Menu3/Level/ArPuzzle011"},
      {"Ar/Menu3/Level/ArPuzzle11", kNothing},
      {"Ar/Menu4/Level/ArDraw7", "Ar/Menu4/Level/ArDraw7"},
      {"Ar/Menu4/Level/ArDraw07", kNothing},
      {"Ruski/Menu1/Level/RuLeve13", "Ruski/Menu1/Level/RuLeve13"},
      {"Ruski/Menu1/Level/RuLevel13", kNothing},
      {"Ruski/Menu1/Level/RuLevel12", "Ruski/Menu1/Level/RuLevel12"},
      {"It/Menu3/Level/ItPuzzle010", "It/Menu3/Level/ItPuzzle010"},
      {"It/Menu3/Level/ItPuzzle10", kNothing},
      {"Ar/Menu3/Level/ArPuzzle10", "Ar/Menu3/Level/ArPuzzle10"},
      {"Qponski/Menu4/Level/QpDraw20", "Qponski/Menu4/Level/QpDraw20"},
      {"Frenski/Menu2/FrSampleScene2", "Frenski/Menu2/FrSampleScene2"},
      {"Stickers 2d/Scenes/Stickers30", "Stickers 2d/Scenes/Stickers30"},
      {"Stickers 2d/Scenes/Stickers31", kNothing},
      {"Stickers 2d/Scenes/DeStikerc/DeStickers20", "Stickers 2d/Scenes/DeStikerc/DeStickers20"},
      {"Stickers 2d/Scenes/DeStikerc/DeStickers21", kNothing},
      {"Stickers 2d/Scenes/DeStickers/DeStickers01", kNothing},
      {"Stickers2d/Scenes/Stickers27", kNothing},
      {"scenes/main/selectlevel", kNothing},
      {"Paint Book 2d/Scenes/Draw9", "Paint Book 2d/Scenes/Draw9"},
      {"Scenes/Levels/Level05", "Scenes/Levels/Level05"},
      {"Stickers 2d/Scenes/Menu3/Puzzle015", "Stickers 2d/Scenes/Menu3/Puzzle015"},
      {"Scenes/Levels/DeLevels/DeLevel30", "Scenes/Levels/DeLevels/DeLevel30"},
      {"Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle020",
       "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle020"},
      {"Paint Book 2d/Scenes/DeDraw/DeDraw12", "Paint Book 2d/Scenes/DeDraw/DeDraw12"},
  };
  // One lookup serves all the cases, so it is built once, outside the loop.
  const CatalogueLookup lookup;
  for (const CatalogueCase& c : cases) {
    const nav::CatalogueScene* scene = lookup.resolve(c.text);
    // For a text that must not be a scene, the lookup is expected to answer with a null pointer.
    // This check does not abort, so the remaining cases still run.
    if (c.scene.empty()) {
      EXPECT_EQ(scene, nullptr) << "\"" << c.text << "\" should name no scene";
    } else {
      // This must be an ASSERT, because the next line reads through the pointer. Its cost is that
      // the first unresolved text ends the test and leaves the later cases unchecked.
      ASSERT_NE(scene, nullptr) << "\"" << c.text << "\" names no scene";
      EXPECT_EQ(scene->path, c.scene) << c.text;
    }
  }
}

// Checks the fields stored with a scene, not just that its path resolves. ArPuzzle011 must be
// Arabic, category 3, level 11, so the extra zero in the name must not change the level. Irregular
// spelling must not matter either: RuLeve13 is still level 13 of category 1.
TEST(SpotChecks, CatalogueFilesLevelsByEditionCategoryAndNumber) {
  // The expected filing of one level. In paths with a MenuN folder the category equals N in these
  // cases; the others have no such folder, as with Draw1 in category 4 and Stickers27 in category
  // 2.
  struct Filed {
    std::string_view path;
    nav::Edition edition;
    int category;
    int level;
  };
  // The edition does not always show in the first folder: Stickers27 and DePuzzle03 both lie under
  // "Stickers 2d/Scenes", yet one is English and the other German.
  const Filed cases[] = {
      {"Ar/Menu3/Level/ArPuzzle011", nav::Edition::Arabic, 3, 11},
      {"Ruski/Menu1/Level/RuLeve13", nav::Edition::Russian, 1, 13},
      {"It/Menu3/Level/ItPuzzle010", nav::Edition::Italian, 3, 10},
      {"Paint Book 2d/Scenes/Draw1", nav::Edition::English, 4, 1},
      {"Stickers 2d/Scenes/Stickers27", nav::Edition::English, 2, 27},
      {"Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle03", nav::Edition::German, 3, 3},
      {"Ispanski/Menu1/Level/IsLevel30", nav::Edition::Spanish, 1, 30},
  };
  const CatalogueLookup lookup;
  for (const Filed& c : cases) {
    const nav::CatalogueScene* scene = lookup.resolve(c.path);
    // Stops before the field checks below, which would otherwise read through a null pointer.
    ASSERT_NE(scene, nullptr) << c.path;
    // Every case here is a level, so the layer is a fixed expectation and not a column of the
    // table.
    EXPECT_EQ(scene->layer, nav::Layer::Level) << c.path;
    EXPECT_EQ(scene->edition, c.edition) << c.path;
    EXPECT_EQ(scene->category, c.category) << c.path;
    EXPECT_EQ(scene->level, c.level) << c.path;
  }
}

}  // namespace
}  // namespace nav_test
