// Finished levels are remembered across runs, show as ticks on exactly their tiles and as counts
// on the category cards, and "start again" forgets them all.
#include <gtest/gtest.h>

#include <cstdlib>

#include "profile/progress_store.h"
#include "tests/profile/profile_run.h"

namespace playtree::profile_test {
namespace {

TEST(Progress, SurvivesARestartInTheDocumentedForm) {
  TempProfile profile;
  RecordedLog log;
  {
    // The first store is gone before the second is built, so what the second knows can only have
    // come from the file.
    profile::ProgressStore first(profile.folder(), log.log);
    first.load();
    first.levelWon("Ch/Menu1/Level/ChLevel02");
    first.levelWon("Stickers 2d/Scenes/Stickers21");
    first.levelWon("Ch/Menu1/Level/ChLevel02");  // a second win of a level changes nothing
  }
  EXPECT_EQ(
      profile.readJson("progress.json"),
      nlohmann::json::parse(R"({"version": 1, "won": ["Ch/Menu1/Level/ChLevel02", "Stickers 2d/Scenes/Stickers21"]})"));
  profile::ProgressStore second(profile.folder(), log.log);
  second.load();
  EXPECT_TRUE(second.isWon("Ch/Menu1/Level/ChLevel02"));
  EXPECT_TRUE(second.isWon("Stickers 2d/Scenes/Stickers21"));
  EXPECT_FALSE(second.isWon("Ch/Menu1/Level/ChLevel01"));
  EXPECT_FALSE(second.isWon("ch/menu1/level/chlevel02"));  // paths are exact, as scenes name them
  // Three calls to levelWon gave two entries, because ChLevel02 was won twice.
  EXPECT_EQ(second.wonCount(), 2u);
}

// The cases write the file directly, so ticks and counts are checked without relying on the
// store's own saving.
TEST(Progress, TicksMarkExactlyTheWonLevelsAndCardsCountThem) {
  struct Case {
    const char* what;
    std::vector<std::string> won;
    std::vector<bool> ticks;  // Tick01..Tick03
    const char* count;
    const char* countInArabicDigits;
  };
  // In the last case five levels are won but the card says 3: ChLevel01, ChLevel03 and ChLevel30
  // belong to Menu1, while the Menu2 and Scenes/Levels paths do not. ChLevel30 counts although
  // none of the three ticks checked stands for it.
  const Case cases[] = {
      {"nothing won", {}, {false, false, false}, "0 / 30", "٠ / ٣٠"},
      {"the second", {"Ch/Menu1/Level/ChLevel02"}, {false, true, false}, "1 / 30", "١ / ٣٠"},
      {"first and third, and others elsewhere",
       {"Ch/Menu1/Level/ChLevel01",
        "Ch/Menu1/Level/ChLevel03",
        "Ch/Menu1/Level/ChLevel30",
        "Ch/Menu2/Level/ChStickers1",
        "Scenes/Levels/Level01"},
       {true, false, true},
       "3 / 30",
       "٣ / ٣٠"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempProfile profile;
    profile.write("progress.json", nlohmann::json{{"version", 1}, {"won", c.won}}.dump());
    auto run = runCorner(profile);
    ASSERT_EQ(run.status, 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dumpedActive(run.dump, "Tick0" + std::to_string(i + 1)), c.ticks[i]) << i;
    EXPECT_EQ(dumpedComponent(run.dump, "ChineseMenu1", "Text")["text"], c.count);
    EXPECT_EQ(dumpedComponent(run.dump, "ChineseMenu1Digits", "Text")["text"], c.countInArabicDigits);
  }
}

// The four runs share one profile, and each starts from the file the one before it left, so their
// order matters. An open question does not carry over: every run that answers it taps StartAgain
// again first.
TEST(Progress, StartAgainAsksFirstThenForgetsEverything) {
  TempProfile profile;
  profile.write("progress.json", R"({"version": 1, "won": ["Ch/Menu1/Level/ChLevel01"]})");

  auto asked = runCorner(profile, "1 tap StartAgain\n", 3);
  EXPECT_TRUE(dumpedActive(asked.dump, "Confirmation"));
  EXPECT_TRUE(profile.readJson("progress.json")["won"].size() == 1);  // asking alone forgets nothing

  auto kept = runCorner(profile, "1 tap StartAgain\n3 tap Keep\n", 5);
  EXPECT_FALSE(dumpedActive(kept.dump, "Confirmation"));
  EXPECT_TRUE(profile.readJson("progress.json")["won"].size() == 1);

  auto cleared = runCorner(profile, "1 tap StartAgain\n3 tap Confirm\n", 5);
  EXPECT_FALSE(dumpedActive(cleared.dump, "Confirmation"));
  EXPECT_TRUE(dumpedActive(cleared.dump, "Cleared"));
  // Forgetting leaves a valid file with an empty list; the file is not deleted.
  EXPECT_EQ(profile.readJson("progress.json"), nlohmann::json::parse(R"({"version": 1, "won": []})"));

  auto after = runCorner(profile);
  EXPECT_FALSE(dumpedActive(after.dump, "Tick01"));
}

TEST(Progress, HeadlessRunsWithoutAProfileTouchNoFiles) {
  // XDG_DATA_HOME is the standard place for a user's data on Linux. Pointing it at an empty folder
  // makes a stray save there visible and keeps the run away from the real one.
  TempProfile home;
  const char* saved = std::getenv("XDG_DATA_HOME");
  // The text is copied because setenv may invalidate what getenv returned. After this, saved only
  // tells whether the variable was set at all.
  const std::string before = saved ? saved : "";
  ::setenv("XDG_DATA_HOME", home.folder().c_str(), 1);
  auto run = testing::runHeadless(
      {"--content", std::string(PLAYTREE_FIXTURES) + "/profile_corner", "--scene", "Corner", "--frames", "5"},
      "1 tap MusicSwitch\n3 tap StartAgain\n");
  // The environment belongs to the whole process, so later tests would see the change. A variable
  // that was unset is removed again rather than left empty.
  if (saved) ::setenv("XDG_DATA_HOME", before.c_str(), 1);
  else ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(soundsOf(run.trace, "Music"), (std::vector<std::string>{"play", "stop"}));  // the switch still works
  EXPECT_TRUE(std::filesystem::is_empty(home.folder()));
}

}  // namespace
}  // namespace playtree::profile_test
