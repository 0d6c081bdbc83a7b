// The solver and the walk on small packs: each activity played to its end through the input,
// and a walk that finds a control leading nowhere and one that cannot be tapped.
#include <gtest/gtest.h>

#include "session/game_types.h"
#include "tests/support/harness.h"
#include "tools/playtest/pointer_driver.h"
#include "tools/playtest/solver.h"
#include "tools/playtest/walk.h"

namespace playtree::testing {
namespace {

// A std::string rather than the bare macro, so that the pack path can be built with + from it and
// a char pointer.
const std::string kFixtures = PLAYTREE_FIXTURES;

TEST(Solver, PlaysEachActivityToItsEnd) {
  struct Case {
    const char* pack;
    const char* scene;
    const char* activity;
  };
  for (Case c : {Case{"activities_matching", "Board", "matching"},
                 Case{"activities_matching", "BoardKeep", "matching"},
                 Case{"activities_colouring", "Colouring", "colouring"},
                 Case{"activities_duck", "Duck", "duck"}}) {
    // The registry and the driver are made anew for each case, so no state of one scene carries
    // over into the next; the registry must be filled before the driver is built on it.
    TypeRegistry types;
    app::registerAllTypes(types);
    tools::PointerDriver driver(types, kFixtures + "/" + c.pack);
    auto result = tools::solveLevel(driver, c.scene);
    EXPECT_EQ(result.activity, c.activity) << c.scene;
    EXPECT_TRUE(result.solved) << c.scene << ": " << result.problem;
    // Guards against a scene that counts as solved without a single move having been made.
    EXPECT_GT(result.moves, 0) << c.scene;
  }
}

TEST(Walk, FollowsEveryControlAndNamesTheOnesThatLeadNowhere) {
  // ToNext opens MainMenu, whose Go opens Languages, so that scene is reached even though Hidden,
  // the control in Start that also opens it, is blocked. Dead merely stops a sound. Cover shares
  // Hidden's x and y but sits at z -1, nearer the camera at z -10, and its 3 x 3 collider takes
  // the tap. Cover has no Control itself.
  TempContent content{{
      {"scenes/Start.json", R"({"objects": [
        {"id": "cam", "name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
        {"name": "ToNext", "position": [-3, 0, 0], "components": [{"type": "Collider2D"}, {"type": "LoadClose"},
          {"type": "Control", "onClick": [{"component": "LoadClose", "operation": "LoadSceneCloseToMainMenu"}]}]},
        {"name": "Dead", "position": [0, 0, 0], "components": [{"type": "Collider2D"}, {"type": "AudioPlayer"},
          {"type": "Control", "onClick": [{"component": "AudioPlayer", "operation": "stop"}]}]},
        {"name": "Hidden", "position": [3, 0, 0], "components": [{"type": "Collider2D"}, {"type": "Languages"},
          {"type": "Control", "onClick": [{"component": "Languages", "operation": "LoadSceneLanguages"}]}]},
        {"name": "Cover", "position": [3, 0, -1], "components": [{"type": "Collider2D", "size": [3, 3]}]}]})"},
      {"scenes/MainMenu.json", R"({"objects": [
        {"id": "cam", "name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
        {"name": "Go", "components": [{"type": "Collider2D"}, {"type": "Languages"},
          {"type": "Control", "onClick": [{"component": "Languages", "operation": "LoadSceneLanguages"}]}]}]})"},
      {"scenes/Languages.json", R"({"objects": [{"name": "Main Camera", "components": [{"type": "Camera"}]}]})"},
  }};
  TypeRegistry types;
  app::registerAllTypes(types);
  auto report = tools::walkPack(types, content.root(), "Start");
  EXPECT_EQ(report.reached, (std::set<std::string>{"Start", "MainMenu", "Languages"}));
  // Four objects carry a Control; the expected 3 fits ToNext, Dead and Go, the ones a tap can get
  // to.
  EXPECT_EQ(report.controls, 3);
  std::vector<std::string> expected = {"Start: \"Dead\" leads nowhere",
                                       "Start: \"Hidden\" cannot be tapped: \"Cover\" lies over it"};
  // Compares whole vectors, so an extra problem, a missing one or a different order fails the
  // test.
  EXPECT_EQ(report.problems, expected);
}

}  // namespace
}  // namespace playtree::testing
