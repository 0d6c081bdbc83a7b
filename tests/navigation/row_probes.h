// Trying table rows through probe scenes: each probe's tap should open its row's scene.
#pragma once

#include "tests/navigation/expected_tables.h"
#include "tests/navigation/probe_pack.h"

#include <string>
#include <vector>

namespace nav_test {

struct RowProbe {
  std::string what;  // names the row in failure messages
  const ExpectedRow* row;
  std::string scene;  // the probe scene, as ProbePack::addButton returns it
};

// Taps each probe of the started pack and expects exactly the row's scene text asked for, its
// catalogue path opened, no error logged, and an advert shown exactly where the row asks for one.
void expectEachProbeOpensItsRow(ProbePack& pack, const std::vector<RowProbe>& probes);

}  // namespace nav_test
