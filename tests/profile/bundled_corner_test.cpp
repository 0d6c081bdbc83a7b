// The grown-ups' corner of the bundled main menu, as a parent uses it: a held lock opens it, the
// music goes off and louder, "start again" is held twice, and the next start is quiet.
#include <gtest/gtest.h>

#include "profile/progress_store.h"
#include "session/game_types.h"
#include "tests/profile/profile_run.h"
#include "tools/playtest/pointer_driver.h"
#include "tools/playtest/solver.h"

namespace playtree::profile_test {
namespace {

// The bundled pack from `scene` with this profile.
testing::RunResult runPack(const TempProfile& profile,
                           const std::string& scene,
                           int frames,
                           const std::string& script = "") {
  return testing::runHeadless({"--content",
                               PLAYTREE_PACK_DIR,
                               "--profile",
                               profile.folder().string(),
                               "--scene",
                               scene,
                               "--frames",
                               std::to_string(frames)},
                              script);
}

testing::RunResult runMainMenu(const TempProfile& profile, const std::string& script, int frames) {
  return runPack(profile, "MainMenu", frames, script);
}

TEST(BundledCorner, MusicOffAndStartAgainAreKeptForTheNextStart) {
  TempProfile profile;
  profile.write("progress.json", R"({"version": 1, "won": ["Scenes/Levels/Level01"]})");
  // Pixels on the 1280x720 screen: the lock in the top right corner, then the panel's controls.
  const std::string script =
      "1 mouse down 1216 655\n"
      "140 mouse up 1216 655\n"
      "142 tap MusicSwitch\n"
      "145 tap MusicVolume5\n"
      "148 mouse down 323 162\n"  // start again, held
      "280 mouse up 323 162\n"
      "282 mouse down 716 126\n"  // the tick, held again
      "420 mouse up 716 126\n";
  auto run = runMainMenu(profile, script, 425);
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(dumpedActive(run.dump, "GrownUpsPanel"));
  EXPECT_EQ(soundsOf(run.trace, "Music"), (std::vector<std::string>{"play", "stop"}));
  EXPECT_TRUE(dumpedActive(run.dump, "StartAgainCleared"));
  EXPECT_EQ(profile.readJson("progress.json"), nlohmann::json::parse(R"({"version": 1, "won": []})"));
  auto settings = profile.readJson("settings.json");
  EXPECT_EQ(settings["music"], false);
  EXPECT_EQ(settings["musicVolume"], 1.0);

  auto next = runMainMenu(profile, "", 3);
  EXPECT_TRUE(soundsOf(next.trace, "Music").empty());
  EXPECT_TRUE(warnings(next.trace).empty());
}

// A level played to its end is remembered: the next start shows its tick and counts it.
TEST(BundledProgress, ALevelFinishedShowsItsTickAfterARestart) {
  TempProfile profile;
  {
    RecordedLog log;
    profile::ProgressStore progress(profile.folder(), log.log);
    progress.load();
    tools::PointerDriver driver(app::gameTypes(), PLAYTREE_PACK_DIR);
    driver.engine().provide<LevelWins>(progress);
    auto result = tools::solveLevel(driver, "Scenes/Levels/Level02");
    ASSERT_TRUE(result.solved) << result.problem;
  }
  EXPECT_EQ(profile.readJson("progress.json"),
            nlohmann::json::parse(R"({"version": 1, "won": ["Scenes/Levels/Level02"]})"));

  auto category = runPack(profile, "Scenes/SampleScene", 2);
  ASSERT_EQ(category.status, 0);
  std::vector<bool> ticks;
  for (const auto& tile : category.dump["objects"])
    for (const auto& child : tile.value("children", nlohmann::json::array()))
      if (child.value("name", "") == "Tick") ticks.push_back(child.value("active", false));
  ASSERT_EQ(ticks.size(), 30u);
  for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_EQ(ticks[i], i == 1) << "tile " << i + 1;

  auto menu = runPack(profile, "Scenes/Main/SelectLevel", 2);
  EXPECT_EQ(dumpedComponent(menu.dump, "card1Done", "Text")["text"], "1 / 30");
  EXPECT_EQ(dumpedComponent(menu.dump, "card2Done", "Text")["text"], "0 / 30");
}

TEST(BundledCorner, ATapOnTheLockOpensNothing) {
  TempProfile profile;
  auto run = runMainMenu(profile, "1 tap GrownUps\n", 5);
  EXPECT_FALSE(dumpedActive(run.dump, "GrownUpsPanel"));
}

}  // namespace
}  // namespace playtree::profile_test
