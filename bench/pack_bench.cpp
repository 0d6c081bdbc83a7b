// The bundled pack: the walk over every control of every scene, and the solver over every level.
#include <benchmark/benchmark.h>

#include "session/game_types.h"
#include "tools/playtest/solver.h"
#include "tools/playtest/walk.h"

namespace playtree {
namespace {

// The whole walk of the pack is one timed pass, pinned by Iterations(1) so the library doesn't
// repeat it to fill its minimum time. The counters are assigned, not added, so they describe the
// last pass.
void BM_WalkBundledPack(benchmark::State& state) {
  for (auto _ : state) {
    auto report = tools::walkPack(app::gameTypes(), PLAYTREE_PACK_DIR);
    state.counters["scenes"] = static_cast<double>(report.reached.size());
    state.counters["controls"] = static_cast<double>(report.controls);
  }
}
BENCHMARK(BM_WalkBundledPack)->Unit(benchmark::kSecond)->Iterations(1);

// Each level's result adds its solved flag as 0 or 1, so a "solved" counter below "levels" shows
// that some level was not finished. Moves are summed over all results.
void BM_SolveEveryLevel(benchmark::State& state) {
  for (auto _ : state) {
    auto results = tools::solveAllLevels(app::gameTypes(), PLAYTREE_PACK_DIR);
    int solved = 0, moves = 0;
    for (auto& r : results) {
      solved += r.solved;
      moves += r.moves;
    }
    state.counters["levels"] = static_cast<double>(results.size());
    state.counters["solved"] = solved;
    state.counters["moves"] = moves;
  }
}
BENCHMARK(BM_SolveEveryLevel)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace playtree

BENCHMARK_MAIN();
