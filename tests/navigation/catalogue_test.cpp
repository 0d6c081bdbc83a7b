// The scene catalogue against the naming scheme, and the properties that let a bare name stand
// for its scene.
#include "navigation/catalogue.h"
#include "engine/scene/scene_name.h"
#include "tests/navigation/naming_scheme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace nav_test {
namespace {

namespace nav = playtree::navigation;
using nav::Layer;

using SceneKey = std::tuple<std::string, Edition, Layer, int, int>;

// Flattens a scene into a tuple that std::set can order, with the path copied into a string; two
// scenes are equal only when path, edition, layer, category and level all match.
SceneKey keyOf(const nav::CatalogueScene& s) { return {std::string(s.path), s.edition, s.layer, s.category, s.level}; }

// Builds the wanted set from the naming scheme, never from the catalogue, so that the two can be
// checked against each other. After the two entry scenes, each edition adds its main menu, then
// for each category the menu and its levels, numbered from 1. Category and level are 0 where a
// layer has none.
std::set<SceneKey> expectedCatalogue() {
  std::set<SceneKey> scenes = {
      {"MainMenu", Edition::English, Layer::Entry, 0, 0},
      {"Languages", Edition::English, Layer::Entry, 0, 0},
  };
  for (const EditionInfo& e : editions()) {
    scenes.insert({mainMenuPath(e.edition), e.edition, Layer::MainMenu, 0, 0});
    for (int c = 1; c <= kCategories; ++c) {
      scenes.insert({categoryPath(e.edition, c), e.edition, Layer::Category, c, 0});
      for (int n = 1; n <= levelCount(e.edition, c); ++n) {
        scenes.insert({levelPath(e.edition, c, n), e.edition, Layer::Level, c, n});
      }
    }
  }
  return scenes;
}

std::string describe(const SceneKey& k) {
  return "\"" + std::get<0>(k) + "\" (" + std::string(info(std::get<1>(k)).name) + ", layer " +
         std::to_string(static_cast<int>(std::get<2>(k))) + ", Menu" + std::to_string(std::get<3>(k)) + ", level " +
         std::to_string(std::get<4>(k)) + ")";
}

TEST(Catalogue, HoldsExactlyTheSchemeScenes) {
  const std::set<SceneKey> want = expectedCatalogue();
  std::set<SceneKey> got;
  for (const auto& s : nav::catalogue()) {
    // insert reports false for a key already present; without this check the set would hide a
    // repeat by keeping one copy.
    EXPECT_TRUE(got.insert(keyOf(s)).second) << "listed twice: " << describe(keyOf(s));
  }
  // Checking both ways names each difference: scheme scenes the catalogue lacks, then catalogue
  // scenes outside the scheme. A scene with the right path but a wrong level shows up in both
  // loops.
  for (const SceneKey& k : want) EXPECT_EQ(got.count(k), 1u) << "missing: " << describe(k);
  for (const SceneKey& k : got) EXPECT_EQ(want.count(k), 1u) << "not expected: " << describe(k);
}

TEST(Catalogue, HasItsSizeByLayer) {
  std::map<Layer, int> perLayer;
  for (const auto& s : nav::catalogue()) ++perLayer[s.layer];
  // The layers below add up to this total: 2 + 10 + 40 + 910 = 962.
  EXPECT_EQ(nav::catalogue().size(), 962u);
  EXPECT_EQ(perLayer[Layer::Entry], 2);
  EXPECT_EQ(perLayer[Layer::MainMenu], 10);
  EXPECT_EQ(perLayer[Layer::Category], 40);
  EXPECT_EQ(perLayer[Layer::Level], 910);
}

TEST(Catalogue, LevelsPerEdition) {
  std::map<Edition, int> levels;
  for (const auto& s : nav::catalogue()) {
    if (s.layer == Layer::Level) ++levels[s.edition];
  }
  for (const EditionInfo& e : editions()) {
    // One edition with 100 levels and nine with 90 give the 910 levels counted by layer.
    EXPECT_EQ(levels[e.edition], e.edition == Edition::English ? 100 : 90) << e.name;
  }
}

TEST(Catalogue, BareNamesAreUnique) {
  std::map<std::string, std::string_view> seen;
  for (const auto& s : nav::catalogue()) {
    // emplace keeps the first path under a repeated name, so it->second in the message is the
    // earlier scene and s.path the later one.
    const auto [it, fresh] = seen.emplace(std::string(playtree::bareSceneName(s.path)), s.path);
    EXPECT_TRUE(fresh) << "\"" << s.path << "\" and \"" << it->second << "\" share a bare name";
  }
}

TEST(Catalogue, NoTwoPathsOrBareNamesDifferOnlyInLetterCase) {
  const auto lower = [](std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: tolower is undefined for a negative char value.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
  };
  std::map<std::string, std::string_view> paths;
  std::map<std::string, std::string_view> bareNames;
  for (const auto& s : nav::catalogue()) {
    const auto [p, freshPath] = paths.emplace(lower(s.path), s.path);
    EXPECT_TRUE(freshPath) << "\"" << s.path << "\" and \"" << p->second << "\"";
    const auto [b, freshName] = bareNames.emplace(lower(playtree::bareSceneName(s.path)), s.path);
    EXPECT_TRUE(freshName) << "\"" << s.path << "\" and \"" << b->second << "\"";
  }
}

TEST(Catalogue, PathsAreWellFormedSceneTexts) {
  for (const auto& s : nav::catalogue()) {
    EXPECT_FALSE(s.path.empty());
    EXPECT_NE(s.path.front(), '/') << s.path;
    EXPECT_NE(s.path.back(), '/') << s.path;
    EXPECT_EQ(s.path.find("//"), std::string_view::npos) << s.path;
    EXPECT_EQ(s.path.find('.'), std::string_view::npos) << s.path << ": no extension, no ..";
    EXPECT_EQ(s.path.find('\\'), std::string_view::npos) << s.path;
  }
}

struct BareNameCase {
  std::string_view path;
  std::string_view bare;
};

TEST(BareName, IsTheLastComponent) {
  // The edge cases are a text without a slash, which is its own bare name, and one ending in a
  // slash, whose bare name is empty.
  const BareNameCase cases[] = {
      {"Ar/Menu1/ArSampleScene", "ArSampleScene"},
      {"Paint Book 2d/Scenes/Draw1", "Draw1"},
      {"Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle020", "DePuzzle020"},
      {"Scenes/Main/SelectLevel", "SelectLevel"},
      {"MainMenu", "MainMenu"},
      {"", ""},
      {"Scenes/", ""},
  };
  for (const BareNameCase& c : cases) EXPECT_EQ(playtree::bareSceneName(c.path), c.bare) << c.path;
}

}  // namespace
}  // namespace nav_test
