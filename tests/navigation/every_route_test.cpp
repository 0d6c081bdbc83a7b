// Every operation of every class whose operations open fixed scenes, tapped through a Control in a
// scene of its own, asks for exactly the text its row gives, and that scene opens; with an advert
// ready, exactly the operations marked to do so show it first.
#include "tests/navigation/catalogue_lookup.h"
#include "tests/navigation/expected_tables.h"
#include "tests/navigation/probe_pack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nav_test {
namespace {

struct RouteProbe {
  std::string what;  // Class.operation
  const ExpectedRow* row;
  std::string scene;
};

void expectEveryOperationOpensItsScene(const ExpectedTable& table) {
  ProbePack pack;
  std::vector<RouteProbe> probes;
  for (const ExpectedClass& c : table) {
    for (const ExpectedRow& row : c.rows) {
      probes.push_back({c.className + "." + row.key, &row, pack.addButton(c.className, row.key, "Button")});
    }
  }
  pack.start();
  const CatalogueLookup lookup;
  for (const RouteProbe& probe : probes) {
    const Outcome out = pack.tap(probe.scene);
    EXPECT_EQ(out.scenes, std::vector<std::string>{probe.row->scene}) << probe.what;
    const auto* opened = lookup.resolve(probe.row->scene);
    ASSERT_NE(opened, nullptr) << probe.what << " names no catalogue scene";
    EXPECT_EQ(out.paths, std::vector<std::string>{std::string(opened->path)}) << probe.what;
    EXPECT_EQ(out.errors, std::vector<std::string>{}) << probe.what;
    EXPECT_EQ(out.adverts, probe.row->advertFirst ? 1 : 0) << probe.what;
  }
}

TEST(EveryRoute, LanguageButtonsOpenTheirEditionsMainMenu) {
  expectEveryOperationOpensItsScene(expectedLanguageClasses());
}

TEST(EveryRoute, EntryMovesOpenTheEntryScenes) { expectEveryOperationOpensItsScene(expectedEntryClasses()); }

TEST(EveryRoute, NextLevelButtonsOpenTheLevelTheyAreNamedAfter) {
  expectEveryOperationOpensItsScene(expectedNextButtonClasses());
}

TEST(EveryRoute, BackButtonsOpenTheirMenu) { expectEveryOperationOpensItsScene(expectedBackButtonClasses()); }

}  // namespace
}  // namespace nav_test
