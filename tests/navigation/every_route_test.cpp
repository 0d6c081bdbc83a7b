// Every operation of every class whose operations open fixed scenes, tapped through a Control in a
// scene of its own, asks for exactly the text its row gives, and that scene opens; with an advert
// ready, exactly the operations marked to do so show it first.
#include "tests/navigation/expected_tables.h"
#include "tests/navigation/row_probes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nav_test {
namespace {

void expectEveryOperationOpensItsScene(const ExpectedTable& table) {
  ProbePack pack;
  std::vector<RowProbe> probes;
  for (const ExpectedClass& c : table) {
    for (const ExpectedRow& row : c.rows) {
      probes.push_back({c.className + "." + row.key, &row, pack.addButton(c.className, row.key, "Button")});
    }
  }
  pack.start();
  expectEachProbeOpensItsRow(pack, probes);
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
