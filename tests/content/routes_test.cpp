// The navigation tables read backwards: which tile, next and back control the builder picks.
#include "tools/content/routes.h"

#include <gtest/gtest.h>

namespace playtree::content {
namespace {

// Built on first use and shared by all the tests here, which only read it.
const Routes& routes() {
  static const Routes r;
  return r;
}

// A path that isn't in the catalogue throws with its name, so a mistyped case fails with a
// readable message instead of dereferencing null.
const CatalogueScene& scene(const char* path) {
  const CatalogueScene* s = routes().sceneOf(path);
  if (!s) throw std::runtime_error(std::string("not in the catalogue: ") + path);
  return *s;
}

// The key is the tile's name in the select table, which can differ from the level's own name:
// Draw9 is reached by "Draw09".
struct TileCase {
  const char* level;
  const char* className;
  const char* key;
};
class Tiles : public ::testing::TestWithParam<TileCase> {};

TEST_P(Tiles, PreferTheLevelsOwnEditionElseTheFirstTableThatLeadsThere) {
  const auto tile = routes().tileFor(scene(GetParam().level));
  // Has to be an ASSERT: the lines below dereference the result, and an EXPECT would carry on with
  // an empty one.
  ASSERT_TRUE(tile);
  EXPECT_EQ(tile->className, GetParam().className);
  EXPECT_EQ(tile->key, GetParam().key);
  EXPECT_EQ(tile->operation, "selectScene");
}

// Neither class nor key can be worked out from the path alone. DeDraw5 and DePuzzle05 are found
// under SceneLevelSelect, while DeStickers10 is under DeSceneLevelSelect. Zeros vary as well:
// ItPuzzle010 has the key "Puzzle10", but ArDraw5 has "DeDraw05". The spellings, such as RuLeve13,
// are lookup keys and must stay exactly as they are.
INSTANTIATE_TEST_SUITE_P(
    Rows,
    Tiles,
    ::testing::Values(
        TileCase{"Paint Book 2d/Scenes/DeDraw/DeDraw5", "SceneLevelSelect", "DeDraw05"},
        TileCase{"Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle05", "SceneLevelSelect", "DePuzzle05"},
        TileCase{"Paint Book 2d/Scenes/Draw9", "SceneLevelSelect", "Draw09"},
        TileCase{"Ar/Menu4/Level/ArDraw5", "ArSceneLevelSelect", "DeDraw05"},
        TileCase{"Stickers 2d/Scenes/Stickers25", "SceneLevelSelect", "Button255"},
        TileCase{"Stickers 2d/Scenes/DeStikerc/DeStickers10", "DeSceneLevelSelect", "DeButton101"},
        TileCase{"Ruski/Menu1/Level/RuLeve13", "RuSceneLevelSelect", "Button13"},
        TileCase{"It/Menu3/Level/ItPuzzle010", "ItSceneLevelSelect", "Puzzle10"},
        TileCase{"Stickers 2d/Scenes/Menu3/Puzzle011", "SceneLevelSelect", "Puzzle11"}));

// An empty className expects no next control at all, and the operation is then not looked at.
struct NextCase {
  const char* level;
  const char* className;  // "" for none
  const char* operation;
};
class Nexts : public ::testing::TestWithParam<NextCase> {};

TEST_P(Nexts, LeadToTheFollowingLevelOfTheChain) {
  const auto next = routes().nextFor(scene(GetParam().level));
  if (std::string(GetParam().className).empty()) {
    // The streamed text is evaluated only when the expectation fails, which is when next holds a
    // value, so the dereference is valid there.
    EXPECT_FALSE(next) << next->className << "." << next->operation;
    return;
  }
  ASSERT_TRUE(next);
  EXPECT_EQ(next->className, GetParam().className);
  EXPECT_EQ(next->operation, GetParam().operation);
}

// RuLevel12 and RuLeve13 are neighbours in one chain despite their different spelling: the first
// leads to 13, the second to 14. The four rows with empty names are levels from which no next
// control leads on.
INSTANTIATE_TEST_SUITE_P(
    Chains,
    Nexts,
    ::testing::Values(NextCase{"Ruski/Menu1/Level/RuLevel12", "RuNextButtonAnimals", "GoToNextLevel13"},
                      NextCase{"Ruski/Menu1/Level/RuLeve13", "RuNextButtonAnimals", "GoToNextLevel14"},
                      NextCase{
                          "Paint Book 2d/Scenes/DeDraw/DeDraw3", "DeNextButtonDrawTo4", "backToDeNextButtonToDraw4"},
                      NextCase{"Paint Book 2d/Scenes/Draw6", "NextButtonDrawTo7", "backToNextButtonToDraw7"},
                      NextCase{"Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle012",
                               "NextButtonStickers02",
                               "GoToNextButtonDePuzzle13"},
                      NextCase{"Ar/Menu3/Level/ArPuzzle09", "ArNextButtonStickers02", "GoToNextButtonPuzzle10"},
                      NextCase{"Scenes/Levels/Level30", "", ""},
                      NextCase{"Stickers 2d/Scenes/Stickers20", "", ""},
                      NextCase{"Stickers 2d/Scenes/Stickers21", "", ""},
                      NextCase{"Qponski/Menu4/Level/QpDraw20", "", ""}));

struct BackCase {
  const char* scene;
  const char* className;
  const char* operation;
};
class Backs : public ::testing::TestWithParam<BackCase> {};

TEST_P(Backs, OpenTheSceneAboveInTheScenesOwnEdition) {
  // A route comes back directly rather than as an optional, so there is no empty case to test as
  // there is for tiles and next controls.
  const ControlRoute back = routes().backFor(scene(GetParam().scene));
  EXPECT_EQ(back.className, GetParam().className);
  EXPECT_EQ(back.operation, GetParam().operation);
}

// Operation names repeat across classes, so both parts are compared: Draw4 and RuDraw4 both use
// backToSampleScene3, and only the class tells the editions apart. The same holds for
// LoadSceneDeSelectLevel in ArBackButton2 and DeBackButton2.
INSTANTIATE_TEST_SUITE_P(
    Kinds,
    Backs,
    ::testing::Values(BackCase{"Ar/Menu2/ArSampleScene2", "ArBackButton2", "LoadSceneDeSelectLevel"},
                      BackCase{"Scenes/SampleScene", "BackButtonScript2", "backToSelectLevel"},
                      BackCase{"Scenes/DeSampleScene/DeSampleScene", "DeBackButton2", "LoadSceneDeSelectLevel"},
                      BackCase{"Scenes/Levels/Level04", "BackButton3Script", "backToSampleScene"},
                      BackCase{"Scenes/Levels/DeLevels/DeLevel04", "DeBackButtonScipt3", "backToDeSampleScene"},
                      BackCase{
                          "Stickers 2d/Scenes/DeStikerc/DeStickers04", "DeBackButtonScriptTwo", "BackToDeSampleScene2"},
                      BackCase{"Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle04",
                               "BackButtonDeScriptPuzzleScene3",
                               "BackToDePuzzleScene3"},
                      BackCase{"Paint Book 2d/Scenes/Draw4", "BackButtonDraw", "backToSampleScene3"},
                      BackCase{"Ruski/Menu4/Level/RuDraw4", "RuBackButtonDraw", "backToSampleScene3"}));

TEST(Routes, CategoryMenuClassesBelongToTheirEditions) {
  EXPECT_EQ(routes().categoryMenuClass(Edition::German).className, "GermanNewLevelBehaviourScript");
  EXPECT_EQ(routes().categoryMenuClass(Edition::English).className, "NewLevelBehaviourScript");
  EXPECT_EQ(routes().categoryMenuClass(Edition::Spanish).className, "IsLevelBehaviourScript");
  const auto objects = routes().categoryMenuObjects(Edition::French);
  // Checked with ASSERT before indexing, so a shorter list fails here instead of being read past
  // its end.
  ASSERT_EQ(objects.size(), 9u);
  EXPECT_EQ(objects[2], (std::pair<std::string, int>{"Draw", 2}));
}

}  // namespace
}  // namespace playtree::content
