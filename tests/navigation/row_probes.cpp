/*
 * Taps the probes in order through one shared pack, taking the expected scene text from the row
 * and the expected path from the catalogue.
 */
#include "tests/navigation/row_probes.h"

#include "tests/navigation/catalogue_lookup.h"

#include <gtest/gtest.h>

namespace nav_test {

void expectEachProbeOpensItsRow(ProbePack& pack, const std::vector<RowProbe>& probes) {
  const CatalogueLookup lookup;
  for (const RowProbe& probe : probes) {
    const Outcome out = pack.tap(probe.scene);
    // Comparing whole lists also fails a tap that asks for no scene or for two.
    EXPECT_EQ(out.scenes, std::vector<std::string>{probe.row->scene}) << probe.what;
    const auto* opened = lookup.resolve(probe.row->scene);
    // A null ends the whole function, leaving later probes untapped; a failed EXPECT lets the loop
    // go on.
    ASSERT_NE(opened, nullptr) << probe.what << " names no catalogue scene";
    EXPECT_EQ(out.paths, std::vector<std::string>{std::string(opened->path)}) << probe.what;
    EXPECT_EQ(out.errors, std::vector<std::string>{}) << probe.what;
    EXPECT_EQ(out.adverts, probe.row->advertFirst ? 1 : 0) << probe.what;
  }
}

}  // namespace nav_test
