// How the tables fit the catalogue and each other: every text they open names a catalogue scene of
// the right layer, the level-select tables reach every level, the next-button chains rise by one
// level without gaps, and adverts are asked for exactly where listed.
#include "navigation/catalogue.h"
#include "navigation/route_tables.h"
#include "tests/navigation/catalogue_lookup.h"
#include "tests/navigation/expected_tables.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace nav_test {
namespace {

namespace nav = playtree::navigation;
using nav::Layer;

// One row of either table shape, flattened. The fields are views into the navigation tables, not
// copies, so they are valid only as long as that storage is.
struct Opened {
  std::string_view className;
  std::string_view key;
  std::string_view scene;
};

// Turns a class with several routes into one entry per route, in table order. The overload for
// keyed classes does the same with object names as keys, so the tests can treat both shapes alike.
std::vector<Opened> opened(std::span<const nav::RouteClass> classes) {
  std::vector<Opened> out;
  for (const auto& c : classes) {
    for (const auto& r : c.routes) out.push_back({c.className, r.operation, r.scene});
  }
  return out;
}

std::vector<Opened> opened(std::span<const nav::KeyedClass> classes) {
  std::vector<Opened> out;
  for (const auto& c : classes) {
    for (const auto& r : c.rows) out.push_back({c.className, r.key, r.scene});
  }
  return out;
}

struct FamilyLayers {
  std::string name;
  std::vector<Opened> rows;
  std::set<Layer> layers;  // what the family may open
};

// Pairs each family's flattened rows with the layers it may lead to. Back buttons get two layers
// because some return to a main menu and others to a category menu.
std::vector<FamilyLayers> families() {
  return {
      {"languages", opened(nav::languageClasses()), {Layer::MainMenu}},
      {"entry", opened(nav::entryClasses()), {Layer::Entry}},
      {"scene select", opened(nav::sceneSelectClasses()), {Layer::MainMenu}},
      {"category menus", opened(nav::categoryMenuClasses()), {Layer::Category}},
      {"level select", opened(nav::levelSelectClasses()), {Layer::Level}},
      {"next buttons", opened(nav::nextButtonClasses()), {Layer::Level}},
      {"back buttons", opened(nav::backButtonClasses()), {Layer::MainMenu, Layer::Category}},
  };
}

TEST(Reachability, EveryOpenedTextIsACatalogueSceneOfTheRightLayer) {
  const CatalogueLookup lookup;
  for (const FamilyLayers& f : families()) {
    for (const Opened& o : f.rows) {
      const nav::CatalogueScene* scene = lookup.resolve(o.scene);
      // An assertion rather than an expectation, because the next check dereferences the scene.
      // The first unknown text therefore ends the test, while a wrong layer is reported and the
      // loop goes on.
      ASSERT_NE(scene, nullptr) << f.name << ": " << o.className << "." << o.key << " opens \"" << o.scene
                                << "\", no catalogue scene";
      EXPECT_EQ(f.layers.count(scene->layer), 1u) << o.className << "." << o.key << " opens \"" << o.scene << "\"";
    }
  }
}

TEST(Reachability, LevelSelectTablesReachEveryLevel) {
  const CatalogueLookup lookup;
  std::set<std::string_view> reached;
  for (const Opened& o : opened(nav::levelSelectClasses())) {
    // Stores the catalogue's own path rather than the text of the row, so tiles that open the same
    // level count once. Texts that resolve to nothing are skipped here and reported by the layer
    // test above.
    if (const auto* scene = lookup.resolve(o.scene)) reached.insert(scene->path);
  }
  std::size_t levels = 0;
  for (const auto& s : nav::catalogue()) {
    if (s.layer != Layer::Level) continue;
    ++levels;
    EXPECT_EQ(reached.count(s.path), 1u) << "no level tile opens \"" << s.path << "\"";
  }
  // Ten editions with 30 + 20 + 20 + 20 levels make 900, and the English stickers 21 to 30 add ten
  // more.
  EXPECT_EQ(levels, 910u);
  // With every level found above, an equal size also shows that no tile leads to a scene outside
  // the level layer.
  EXPECT_EQ(reached.size(), 910u);
}

// The edition each class serves, from the naming model.
std::map<std::string, Edition, std::less<>> editionsOf(const ExpectedTable& table) {
  // The transparent comparison std::less<> lets callers search with a string_view without building
  // a std::string. Should a class name occur twice, the later entry would replace the earlier one.
  std::map<std::string, Edition, std::less<>> editionOf;
  for (const ExpectedClass& c : table) editionOf[c.className] = c.edition;
  return editionOf;
}

// Groups the loaded levels by who loads them and where they lead, then compares each group with
// the run from 2 to its last level. The multiset matters: a level loaded twice stays visible as a
// duplicate, where a set would hide it.
TEST(Reachability, NextButtonChainsRiseByOneLevelWithoutGaps) {
  const CatalogueLookup lookup;
  const auto editionOf = editionsOf(expectedNextButtonClasses());
  // (class edition, destination edition, category) -> levels loaded
  std::map<std::tuple<Edition, Edition, int>, std::multiset<int>> chains;
  for (const Opened& o : opened(nav::nextButtonClasses())) {
    const auto* scene = lookup.resolve(o.scene);
    const auto edition = editionOf.find(o.className);
    ASSERT_NE(scene, nullptr) << o.scene;
    ASSERT_NE(edition, editionOf.end()) << o.className;
    chains[{edition->second, scene->edition, scene->category}].insert(scene->level);
  }
  // A chain that no button loads has no entry in the map, so this loop cannot miss it; the count
  // after the loop does, with 40 - 1 + 8 = 47 chains.
  for (const auto& [chain, levels] : chains) {
    // Category 2 stops at 20 for English too, although its level tiles go on to 30.
    const int last = std::get<2>(chain) == 1 ? 30 : 20;
    std::multiset<int> want;
    for (int n = 2; n <= last; ++n) want.insert(n);
    EXPECT_EQ(levels, want) << info(std::get<0>(chain)).name << " classes into " << info(std::get<1>(chain)).name
                            << " Menu" << std::get<2>(chain);
  }
  // Own Menu1 to Menu4 in every edition; the German puzzles from eight editions' classes.
  EXPECT_EQ(chains.size(), 10u * 4u - 1u + 8u);
}

// Checks that a level reached by a next button can also be opened from a level-select table. The
// scene texts themselves are compared, so both tables must spell a level the same way.
TEST(Reachability, NextButtonDestinationsAreLevelTilesOfTheSameEdition) {
  const CatalogueLookup lookup;
  const auto nextEdition = editionsOf(expectedNextButtonClasses());
  const auto tableEdition = editionsOf(expectedLevelSelectClasses());
  std::map<Edition, std::set<std::string_view>> tiles;
  for (const auto& c : nav::levelSelectClasses()) {
    const auto edition = tableEdition.find(c.className);
    ASSERT_NE(edition, tableEdition.end()) << c.className;
    for (const auto& r : c.rows) tiles[edition->second].insert(r.scene);
  }
  for (const Opened& o : opened(nav::nextButtonClasses())) {
    const auto* scene = lookup.resolve(o.scene);
    ASSERT_NE(scene, nullptr) << o.scene;
    // The German draw levels are tiles of the English table only.
    const bool germanDraw = scene->edition == Edition::German && scene->category == 4;
    const auto edition = nextEdition.find(o.className);
    ASSERT_NE(edition, nextEdition.end()) << o.className;
    // The German puzzles need no such detour: the classes that chain into them belong to other
    // editions, whose tables carry group E with those same levels.
    const Edition table = germanDraw ? Edition::English : edition->second;
    EXPECT_EQ(tiles[table].count(o.scene), 1u) << o.className << "." << o.key << " -> " << o.scene;
  }
}

// Rows of a level-select table that lead into another edition's levels, as listed for each table:
// (destination edition, category) -> number of rows.
using ForeignRows = std::map<std::pair<Edition, int>, int>;

TEST(Reachability, LevelSelectRowsIntoOtherEditions) {
  // These are groups E and F, the foreign rows of the two tables without group C.
  const ForeignRows germanPuzzlesEnglishDraws = {{{Edition::German, 3}, 20}, {{Edition::English, 4}, 20}};
  ForeignRows withEnglishStickers = germanPuzzlesEnglishDraws;
  // Group C adds the ten English stickers 21 to 30.
  withEnglishStickers[{Edition::English, 2}] = 10;
  const std::map<std::string_view, ForeignRows> want = {
      {"SceneLevelSelect", {{{Edition::German, 3}, 20}, {{Edition::German, 4}, 20}}},
      {"ArSceneLevelSelect", germanPuzzlesEnglishDraws},
      {"PrSceneLevelSelect", germanPuzzlesEnglishDraws},
      {"ChSceneLevelSelect", withEnglishStickers},
      {"FrSceneLevelSelect", withEnglishStickers},
      {"IsSceneLevelSelect", withEnglishStickers},
      {"ItSceneLevelSelect", withEnglishStickers},
      {"QpSceneLevelSelect", withEnglishStickers},
      {"RuSceneLevelSelect", withEnglishStickers},
      {"DeSceneLevelSelect", {{{Edition::English, 2}, 10}, {{Edition::English, 3}, 20}, {{Edition::English, 4}, 20}}},
  };
  const auto tableEdition = editionsOf(expectedLevelSelectClasses());
  const CatalogueLookup lookup;
  for (const auto& c : nav::levelSelectClasses()) {
    const auto edition = tableEdition.find(c.className);
    const auto expected = want.find(c.className);
    ASSERT_NE(edition, tableEdition.end()) << c.className;
    ASSERT_NE(expected, want.end()) << c.className;
    // Counts rows, not distinct levels, so two keys for one foreign level would count twice. A new
    // entry starts at zero, and the maps are compared whole, so a foreign block that is not listed
    // fails as well as a missing one.
    ForeignRows got;
    for (const auto& r : c.rows) {
      const auto* scene = lookup.resolve(r.scene);
      ASSERT_NE(scene, nullptr) << r.scene;
      if (scene->edition != edition->second) ++got[{scene->edition, scene->category}];
    }
    EXPECT_EQ(got, expected->second) << c.className;
  }
}

// Collects the flagged pairs from the four operation families and compares them with the list as
// whole sets, which catches a missing flag as well as an extra one. Keyed classes are not looked
// at.
TEST(Reachability, AdvertsComeFirstOnlyWhereListed) {
  std::set<std::pair<std::string_view, std::string_view>> adverts;
  for (auto classes :
       {nav::languageClasses(), nav::entryClasses(), nav::nextButtonClasses(), nav::backButtonClasses()}) {
    for (const auto& c : classes) {
      for (const auto& r : c.routes) {
        if (r.advertFirst) adverts.insert({c.className, r.operation});
      }
    }
  }
  std::set<std::pair<std::string_view, std::string_view>> want;
  for (const AdvertOperation& a : expectedAdvertOperations()) want.insert({a.className, a.operation});
  // A repeated line in the list would collapse in the set and show up here as a smaller size.
  EXPECT_EQ(want.size(), 12u);  // nine German sticker levels, a Chinese and an English puzzle, the German back button
  EXPECT_EQ(adverts, want);
}

// The maps built by editionsOf use the class name alone as their key, so a name shared by two
// classes would give one of them the other's edition.
TEST(Reachability, ClassNamesAreDistinctAcrossAllTables) {
  std::multiset<std::string_view> names;
  for (auto classes :
       {nav::languageClasses(), nav::entryClasses(), nav::nextButtonClasses(), nav::backButtonClasses()}) {
    for (const auto& c : classes) names.insert(c.className);
  }
  // Needs a loop of its own because a braced list must hold a single type, and keyed classes are a
  // different type from route classes.
  for (auto classes : {nav::sceneSelectClasses(), nav::categoryMenuClasses(), nav::levelSelectClasses()}) {
    for (const auto& c : classes) names.insert(c.className);
  }
  // Inert classes open no scene in these tables, yet their names must not clash with the others
  // either.
  for (std::string_view inert : nav::inertClasses()) names.insert(inert);
  for (std::string_view name : names) EXPECT_EQ(names.count(name), 1u) << name;
}

TEST(Reachability, LanguageOperationsAreDistinct) {
  // The ten language components may share one object; the message name tells them apart.
  std::multiset<std::string_view> operations;
  for (const auto& c : nav::languageClasses()) {
    for (const auto& r : c.routes) operations.insert(r.operation);
  }
  // The loop visits repeated entries too, so an operation that occurs twice is reported twice.
  for (std::string_view op : operations) EXPECT_EQ(operations.count(op), 1u) << op;
}

}  // namespace
}  // namespace nav_test
