// The pack's navigation: main-menu objects, level tiles, back and next controls, checked against
// the navigation tables (what each bound operation or tile name actually opens).
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "navigation/route_tables.h"
#include "tests/content/pack_view.h"

namespace playtree::content::test {
namespace {

// Exact match on the key, first row wins. An unknown key gives "", which callers must treat as no
// scene.
std::string keyedScene(const navigation::KeyedClass& c, std::string_view key) {
  for (const auto& row : c.rows)
    if (row.key == key) return std::string(row.scene);
  return "";
}

// The scene a control object opens through its own component: "" when it opens none.
std::string opens(const Json& object) {
  for (const std::string& click : clicks(object)) {
    // A click reads "Class.operation": "NextButtonDraw.backToNextSceneDraw2" is split into the
    // class and the operation that routeScene looks up.
    const auto dot = click.find('.');
    const std::string cls = click.substr(0, dot), op = click.substr(dot + 1);
    // Only bindings to a component the object carries itself count. The first one that leads to a
    // scene decides.
    if (component(object, cls) == nullptr) continue;
    if (std::string scene = routeScene(cls, op); !scene.empty()) return scene;
  }
  return "";
}

// Gives null when the edition has no such category scene.
const CatalogueScene* categoryOf(Edition e, int category) {
  for (const auto& s : catalogue())
    if (s.layer == Layer::Category && s.edition == e && s.category == category) return &s;
  return nullptr;
}

const CatalogueScene* mainMenuOf(Edition e) {
  for (const auto& s : catalogue())
    if (s.layer == Layer::MainMenu && s.edition == e) return &s;
  return nullptr;
}

TEST(PackNavigation, MainMenusCarryTheNineObjectsWithTheirEditionsComponent) {
  for (const CatalogueScene& menu : scenesIn(Layer::MainMenu)) {
    SCOPED_TRACE(std::string(menu.path));
    const SceneView scene(menu.path);
    int found = 0;
    for (const auto& cls : navigation::categoryMenuClasses()) {
      // A menu class does not name its edition, so the edition is taken from the scene its first
      // row opens. Classes belonging to other editions are skipped.
      const CatalogueScene* first = sceneOpenedBy(cls.rows[0].scene);
      if (!first || first->edition != menu.edition) continue;
      for (const auto& row : cls.rows) {
        const Json* object = scene.byName(std::string(row.key));
        ASSERT_NE(object, nullptr) << row.key;
        EXPECT_NE(component(*object, std::string(cls.className)), nullptr) << row.key;
        // The list must hold this one click: a second binding on the object fails.
        EXPECT_EQ(clicks(*object),
                  std::vector<std::string>{std::string(cls.className) + "." + std::string(cls.operation)});
        EXPECT_NE(component(*object, "Collider2D"), nullptr);
        EXPECT_NE(component(*object, "SpriteRenderer"), nullptr);
        ++found;
      }
    }
    // The total over all classes of the edition. A menu whose edition matched no class would
    // otherwise pass without checking anything.
    EXPECT_EQ(found, 9);
    // Gathers the targets of every object that opens a scene. At least one must lead out of the
    // menu, to the language screen or the main menu.
    std::set<std::string> backs;
    for (const SceneObject& o : scene.objects())
      if (std::string to = opens(*o.object); !to.empty()) backs.insert(to);
    EXPECT_TRUE(backs.count("Languages") || backs.count("MainMenu"));
  }
}

TEST(PackNavigation, CategorySceneTilesOpenEachLevelOfTheirCategoryOnce) {
  for (const CatalogueScene& cat : scenesIn(Layer::Category)) {
    SCOPED_TRACE(std::string(cat.path));
    const SceneView scene(cat.path);
    // A multiset, so that two tiles for one level show up as a duplicate instead of merging.
    std::multiset<int> levels;
    for (const SceneObject& o : scene.objects())
      for (const auto& cls : navigation::levelSelectClasses()) {
        if (!component(*o.object, std::string(cls.className))) continue;
        const std::string name = o.object->value("name", "");
        // The tile's own name is the key into its class's table. A name without a row gives no
        // scene, which the next line reports.
        const CatalogueScene* level = sceneOpenedBy(keyedScene(cls, name));
        ASSERT_NE(level, nullptr) << name << " is no key of " << cls.className;
        EXPECT_EQ(level->edition, cat.edition) << name;
        EXPECT_EQ(level->category, cat.category) << name;
        EXPECT_EQ(clicks(*o.object), std::vector<std::string>{std::string(cls.className) + ".selectScene"});
        bool numbered = false;
        for (const Json& child : o.object->value("children", Json::array()))
          if (const Json* text = component(child, "Text"))
            numbered = text->value("text", "") == writtenNumber(cat.edition, level->level);
        EXPECT_TRUE(numbered) << name;
        levels.insert(level->level);
      }
    std::multiset<int> expected;
    for (const auto& s : catalogue())
      if (s.layer == Layer::Level && s.edition == cat.edition && s.category == cat.category) expected.insert(s.level);
    // Fails on a level without a tile, on a tile too many and on a level opened twice.
    EXPECT_EQ(levels, expected);
  }
}

// Tiles whose level is reached only through another edition's table, and irregular keys.
struct TileCase {
  const char* categoryScene;
  const char* name;
  const char* className;
};
class TileRows : public ::testing::TestWithParam<TileCase> {};

// The name alone does not settle the target: "DeDraw05" appears below under two classes, so the
// component that picks the table is what is checked.
TEST_P(TileRows, UseTheRowThatLeadsThere) {
  const SceneView scene(GetParam().categoryScene);
  const Json* tile = scene.byName(GetParam().name);
  ASSERT_NE(tile, nullptr);
  EXPECT_NE(component(*tile, GetParam().className), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Spots,
                         TileRows,
                         ::testing::Values(TileCase{"Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzleScene3",
                                                    "DePuzzle05",
                                                    "SceneLevelSelect"},
                                           TileCase{
                                               "Paint Book 2d/Scenes/DeSampleScene3", "DeDraw05", "SceneLevelSelect"},
                                           TileCase{"Ar/Menu4/ArSampleScene3", "DeDraw05", "ArSceneLevelSelect"},
                                           TileCase{"Scenes/Menu2/SampleScene2", "Button255", "SceneLevelSelect"},
                                           TileCase{"Scenes/Menu2/DeSampleScene2", "DeButton122", "DeSceneLevelSelect"},
                                           TileCase{"Ruski/Menu1/RuSampleScene", "Button13", "RuSceneLevelSelect"},
                                           TileCase{"It/Menu3/ItPuzzleScene3", "Puzzle10", "ItSceneLevelSelect"}));

TEST(PackNavigation, CategoryScenesGoBackToTheirMainMenu) {
  for (const CatalogueScene& cat : scenesIn(Layer::Category)) {
    const SceneView scene(cat.path);
    // Kept as a list so that repeats count. It must end up holding the main menu alone, which
    // means the level tiles must give nothing from opens().
    std::vector<const CatalogueScene*> targets;
    for (const SceneObject& o : scene.objects())
      if (std::string to = opens(*o.object); !to.empty()) targets.push_back(sceneOpenedBy(to));
    EXPECT_EQ(targets, std::vector<const CatalogueScene*>{mainMenuOf(cat.edition)}) << cat.path;
  }
}

// Whether a level's chain goes on: the next level of its edition and category exists, except
// into the English sticker levels 21 to 30, which only their tiles open.
bool chainGoesOn(const CatalogueScene& level) {
  // Level 20 is already cut off, because its next would be 21: level 19 goes on to 20, and 20
  // stops.
  if (level.edition == Edition::English && level.category == 2 && level.level >= 20) return false;
  for (const auto& s : catalogue())
    if (s.layer == Layer::Level && s.edition == level.edition && s.category == level.category &&
        s.level == level.level + 1)
      return true;
  return false;
}

TEST(PackNavigation, LevelsGoBackToTheirCategoryAndOnExactlyWhereTheirChainGoesOn) {
  for (const CatalogueScene& level : scenesIn(Layer::Level)) {
    SCOPED_TRACE(std::string(level.path));
    const SceneView scene(level.path);
    // Targets are sorted by their layer, not by the control's name: a control that opens a level
    // is a way on, any other a way back.
    std::vector<const CatalogueScene*> backs, nexts;
    for (const SceneObject& o : scene.objects()) {
      const std::string to = opens(*o.object);
      if (to.empty()) continue;
      const CatalogueScene* target = sceneOpenedBy(to);
      ASSERT_NE(target, nullptr) << to;
      (target->layer == Layer::Level ? nexts : backs).push_back(target);
    }
    // Exactly one way back. A second control to the same category would fail as well.
    EXPECT_EQ(backs, std::vector<const CatalogueScene*>{categoryOf(level.edition, level.category)});
    // Must stop the test on a mismatch. A missing control where the chain goes on and a surplus
    // one where it ends are both errors.
    ASSERT_EQ(nexts.size(), chainGoesOn(level) ? 1u : 0u);
    if (!nexts.empty()) {
      EXPECT_EQ(nexts[0]->edition, level.edition);
      EXPECT_EQ(nexts[0]->category, level.category);
      EXPECT_EQ(nexts[0]->level, level.level + 1);
    }
  }
}

struct NextCase {
  const char* level;
  const char* click;  // "" for none
};
class NextControls : public ::testing::TestWithParam<NextCase> {};

// Compares the full click, because the operation names follow no single pattern that could be
// built from the level. An empty expectation means the scene has no object with the id "next".
TEST_P(NextControls, BindTheOperationOfTheLevelsOwnEditionWhereThereIsOne) {
  const SceneView scene(GetParam().level);
  const Json* next = scene.byId("next");
  if (std::string(GetParam().click).empty()) {
    EXPECT_EQ(next, nullptr);
    return;
  }
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(clicks(*next), std::vector<std::string>{GetParam().click});
}

// The empty cases cover both reasons for a chain to stop: Stickers20 and Stickers25 fall under the
// exception in chainGoesOn, Level30 and ArDraw20 are the last of their chains.
INSTANTIATE_TEST_SUITE_P(
    Spots,
    NextControls,
    ::testing::Values(NextCase{"Ruski/Menu1/Level/RuLevel12", "RuNextButtonAnimals.GoToNextLevel13"},
                      NextCase{"Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle05",
                               "NextButtonStickers02.GoToNextButtonDePuzzle06"},
                      NextCase{"Paint Book 2d/Scenes/DeDraw/DeDraw3", "DeNextButtonDrawTo4.backToDeNextButtonToDraw4"},
                      NextCase{"Paint Book 2d/Scenes/Draw1", "NextButtonDraw.backToNextSceneDraw2"},
                      NextCase{"It/Menu3/Level/ItPuzzle09", "ItNextButtonStickers02.GoToNextButtonPuzzle10"},
                      NextCase{"Stickers 2d/Scenes/DeStikerc/DeStickers02",
                               "DeNextButtonStickers02.GoToNextButtonStickers03"},
                      NextCase{"Stickers 2d/Scenes/Stickers20", ""},
                      NextCase{"Stickers 2d/Scenes/Stickers25", ""},
                      NextCase{"Scenes/Levels/Level30", ""},
                      NextCase{"Ar/Menu4/Level/ArDraw20", ""}));

TEST(PackNavigation, CornerControlsFollowTheScreenCorners) {
  for (const char* path : {"Scenes/Levels/Level05", "Ch/Menu2/ChSampleScene2", "Pr/PrGlavno/PrSelectLevel"}) {
    const SceneView scene(path);
    // Fractions of the screen width: back sits near the left edge, next and home share the spot on
    // the right. All three are at 0.9 of the height.
    for (const auto& [id, x] : std::map<std::string, double>{{"back", 0.06}, {"next", 0.94}, {"home", 0.94}}) {
      const Json* control = scene.byId(id);
      // Not every scene has all three controls, so a missing one is skipped here and not reported.
      if (!control) continue;
      const Json* r = component(*control, "Responsive");
      ASSERT_NE(r, nullptr) << path << " " << id;
      EXPECT_EQ(r->value("responsiveMode", ""), "UPDATE");
      // The fallback is true, so scaling must be switched off explicitly.
      EXPECT_FALSE(r->value("doScale", true));
      EXPECT_DOUBLE_EQ(r->value("xposfrac", 0.0), x);
      EXPECT_DOUBLE_EQ(r->value("yposfrac", 0.0), 0.9);
    }
  }
}

}  // namespace
}  // namespace playtree::content::test

namespace playtree::content::test {
namespace {

// The one binding of the scene's Escape key (the phone's back key), as "object component.operation".
std::string escapeBinding(const SceneView& scene) {
  // Anything but one EscapeKey with one binding gives "", which equals none of the expected texts,
  // so callers need no separate count.
  const auto keys = scene.withComponent("EscapeKey");
  if (keys.size() != 1) return "";
  const Json& bindings = component(*keys[0], "EscapeKey")->at("onEscape");
  if (bindings.size() != 1) return "";
  const Json& b = bindings[0];
  // Gives for example "back Control.click": the object's id, a space, then the component and
  // operation.
  return b.value("object", "") + " " + b.value("component", "") + "." + b.value("operation", "");
}

// Escape is "one screen back": in every scene it taps the back control (or the close control of
// the language screen); on the main menu, whose only way out is quitting, it shows the hold hint.
TEST(PackNavigation, EscapeTapsTheBackControlEverywhereAndOnlyHintsOnTheMainMenu) {
  for (const auto& s : catalogue()) {
    const SceneView scene(s.path);
    const std::string path(s.path);
    if (path == "MainMenu") {
      EXPECT_EQ(escapeBinding(scene), "buttonButtonQuit Button.showHoldHint");
      const Json* quit = component(*scene.byId("buttonButtonQuit"), "Button");
      // The hint asks for a hold, so the quit button must really need one, of two seconds.
      EXPECT_EQ(quit->value("holdSeconds", 0.0), 2.0);
    } else if (path == "Languages") {
      EXPECT_EQ(escapeBinding(scene), "close Control.click");
      EXPECT_EQ(opens(*scene.byId("close")), "MainMenu");
    } else {
      // Stops the test on a mismatch, before the next line reads the back control by its id.
      ASSERT_EQ(escapeBinding(scene), "back Control.click") << path;
      // Only that it leads somewhere is checked here; where category and level scenes go back to
      // is checked in the tests above.
      EXPECT_FALSE(opens(*scene.byId("back")).empty()) << path;
    }
  }
}

}  // namespace
}  // namespace playtree::content::test
