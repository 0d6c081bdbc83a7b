// The bundled pack as a whole: it validates clean; a walk from "MainMenu" that activates every
// control of every scene it reaches reaches all 962 scenes with no control leading nowhere; and
// every one of the 910 levels can be played to its end through the input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "navigation/catalogue.h"
#include "session/game_types.h"
#include "tools/playtest/solver.h"
#include "tools/playtest/walk.h"
#include "validation/validator.h"

namespace playtree::testing {
namespace {

const std::string kPack = PLAYTREE_PACK_DIR;

TEST(BundledPack, ValidatesClean) {
  auto problems = tools::validatePack(app::gameTypes(), kPack);
  for (const auto& p : problems) ADD_FAILURE() << describe(p);
}

// The repeat guard is the scene's to ask for; the bundled pack asks for it on every camera.
TEST(BundledPack, EverySceneAsksForTheRepeatGuard) {
  int scenes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kPack + "/scenes")) {
    if (entry.path().extension() != ".json") continue;
    ++scenes;
    std::ifstream in(entry.path());
    const nlohmann::json scene = nlohmann::json::parse(in);
    bool guarded = false;
    for (const auto& object : scene["objects"]) {
      bool camera = false, guard = false;
      for (const auto& c : object.value("components", nlohmann::json::array())) {
        camera = camera || c.value("type", "") == "Camera";
        guard = guard || c.value("type", "") == "RepeatGuard";
      }
      guarded = guarded || (camera && guard);
    }
    EXPECT_TRUE(guarded) << entry.path();
  }
  EXPECT_EQ(scenes, 962);
}

TEST(BundledPack, TheWalkReachesEveryCatalogueSceneAndNoControlLeadsNowhere) {
  auto report = tools::walkPack(app::gameTypes(), kPack);
  for (const auto& problem : report.problems) ADD_FAILURE() << problem;
  EXPECT_EQ(report.reached.size(), 962u);
  for (const auto& scene : navigation::catalogue())
    EXPECT_TRUE(report.reached.count(std::string(scene.path))) << "not reached: " << scene.path;
}

TEST(BundledPack, EveryLevelCanBePlayedToItsEnd) {
  auto results = tools::solveAllLevels(app::gameTypes(), kPack);
  EXPECT_EQ(results.size(), 910u);
  std::map<std::string, int> activities, wins;
  for (const auto& r : results) {
    ++activities[r.activity];
    ++wins[r.win];
    EXPECT_TRUE(r.solved) << r.scene << " (" << r.activity << "): " << r.problem;
    EXPECT_FALSE(r.win.empty()) << r.scene << ": no single win";
  }
  // Every finished level celebrated once, named by its kind.
  EXPECT_EQ(wins, (std::map<std::string, int>{{"puzzle", 490}, {"sticker", 210}, {"colouring", 200}, {"duck", 10}}));
  // Menu1 and Menu3 are puzzles and Menu2 stickers (all matching), Menu4 colouring, one duck an edition.
  EXPECT_EQ(activities["duck"], 10);
  EXPECT_EQ(activities["colouring"], 200);
  EXPECT_EQ(activities["matching"], 700);
}

}  // namespace
}  // namespace playtree::testing
