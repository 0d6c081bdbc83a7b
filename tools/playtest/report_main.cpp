// playtree-playtest [--content DIR]
// Prints, one line each, what the walk over every control and the solver over every level find in
// a pack, in a stable order, so two builds can be compared with diff (scripts/compare-scenes).
#include <cstdio>
#include <cstring>
#include <string>

#include "session/game_types.h"
#include "tools/playtest/solver.h"
#include "tools/playtest/walk.h"

#ifndef PLAYTREE_CONTENT_DIR
#error "PLAYTREE_CONTENT_DIR names the bundled content pack"
#endif

int main(int argc, char** argv) {
  std::string content = PLAYTREE_CONTENT_DIR;
  if (argc == 3 && std::strcmp(argv[1], "--content") == 0) content = argv[2];
  else if (argc != 1) {
    std::fprintf(stderr, "usage: playtree-playtest [--content DIR]\n");
    return 2;
  }
  using namespace playtree;
  auto walk = tools::walkPack(app::gameTypes(), content);
  std::printf("walk: %zu scenes, %d controls\n", walk.reached.size(), walk.controls);
  for (const auto& [from, targets] : walk.leadsTo)
    for (const auto& to : targets) std::printf("leads %s -> %s\n", from.c_str(), to.c_str());
  for (const auto& problem : walk.problems) std::printf("walk problem: %s\n", problem.c_str());
  int solved = 0;
  for (const auto& r : tools::solveAllLevels(app::gameTypes(), content)) {
    solved += r.solved;
    std::printf("level %s: %s %s, %d moves, win \"%s\"%s%s\n",
                r.scene.c_str(),
                r.activity.c_str(),
                r.solved ? "solved" : "not solved",
                r.moves,
                r.win.c_str(),
                r.problem.empty() ? "" : ": ",
                r.problem.c_str());
  }
  std::printf("solved: %d\n", solved);
  return walk.problems.empty() ? 0 : 1;
}
