// Every key of every name-keyed class, as the name of the tapped object that carries the class,
// opens its row's scene; names that are no key of the class open nothing and report nothing.
#include "tests/navigation/expected_tables.h"
#include "tests/navigation/probe_pack.h"
#include "tests/navigation/row_probes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace nav_test {
namespace {

// Applies a C case function to every character. The unsigned char step keeps its argument in the
// range such functions accept.
std::string withCase(std::string text, int (*change)(int)) {
  std::transform(text.begin(), text.end(), text.begin(), [change](unsigned char c) { return char(change(c)); });
  return text;
}

// Near misses of the class's own keys (letter case, blanks, a digit too few or too many), the
// keys of the other classes of its family, and a few fixed names; none of them a key of its own.
std::vector<std::string> nonKeys(const ExpectedClass& c, const ExpectedTable& family) {
  std::set<std::string> candidates = {"Button100",
                                      "Button1",
                                      "Image211",
                                      "Image300",
                                      "DeImage211",
                                      "Button 01",
                                      "Play",
                                      "",
                                      "selectScene",
                                      c.className};
  for (const ExpectedRow& row : c.rows) {
    const std::string& key = row.key;
    // For the key Button01 these are button01, BUTTON01, the key with a blank or tab added,
    // Button0 and Button010.
    candidates.insert({withCase(key, ::tolower),
                       withCase(key, ::toupper),
                       key + " ",
                       " " + key,
                       key + "\t",
                       key.substr(0, key.size() - 1),
                       key + "0"});
  }
  for (const ExpectedClass& other : family) {
    for (const ExpectedRow& row : other.rows) candidates.insert(row.key);
  }
  // Erasing comes last because own keys can enter by two ways: family includes c itself, and a
  // near miss can be a real key. Puzzle1 without its last character is Puzzle, which the category
  // menus also accept.
  for (const ExpectedRow& row : c.rows) candidates.erase(row.key);
  return {candidates.begin(), candidates.end()};
}

void expectEveryKeyOpensItsScene(const ExpectedTable& family) {
  ProbePack pack;
  std::vector<RowProbe> probes;
  for (const ExpectedClass& c : family) {
    for (const ExpectedRow& row : c.rows) {
      probes.push_back({c.className + " \"" + row.key + "\"", &row, pack.addButton(c.className, c.operation, row.key)});
    }
  }
  pack.start();
  expectEachProbeOpensItsRow(pack, probes);
}

void expectNonKeysOpenNothing(const ExpectedTable& family) {
  ProbePack pack;
  std::vector<std::pair<const ExpectedClass*, std::string>> scenes;
  for (const ExpectedClass& c : family) scenes.emplace_back(&c, pack.addObjects(c.className, nonKeys(c, family)));
  pack.start();
  for (const auto& [c, scene] : scenes) {
    if (!pack.open(scene)) continue;
    // nonKeys returns the same list for the same arguments, so each name sent has its object in
    // the scene.
    for (const std::string& name : nonKeys(*c, family)) {
      const Outcome out = pack.send(name, c->operation);
      EXPECT_EQ(out.scenes, std::vector<std::string>{}) << c->className << " \"" << name << "\"";
      EXPECT_EQ(out.errors, std::vector<std::string>{}) << c->className << " \"" << name << "\"";
      // A name that opens nothing leaves the scene loaded, so one load serves all names; only a
      // wrongly opened scene forces a reload before the next.
      if (!out.scenes.empty() && !pack.open(scene)) break;
    }
  }
}

TEST(EveryKey, ThePlayButtonOpensTheEnglishMainMenu) { expectEveryKeyOpensItsScene(expectedSceneSelectClasses()); }

TEST(EveryKey, MainMenuObjectsOpenTheirCategory) { expectEveryKeyOpensItsScene(expectedCategoryMenuClasses()); }

TEST(EveryKey, LevelTilesOpenTheirLevel) { expectEveryKeyOpensItsScene(expectedLevelSelectClasses()); }

// This family has one class with one key, ButtonPlay, so other classes add no candidates; what
// remains are its near misses and the fixed names, Play among them.
TEST(EveryKey, NamesBesideThePlayButtonDoNothing) { expectNonKeysOpenNothing(expectedSceneSelectClasses()); }

TEST(EveryKey, NamesBesideTheMainMenuObjectsDoNothing) { expectNonKeysOpenNothing(expectedCategoryMenuClasses()); }

TEST(EveryKey, NamesBesideTheLevelTilesDoNothing) { expectNonKeysOpenNothing(expectedLevelSelectClasses()); }

}  // namespace
}  // namespace nav_test
