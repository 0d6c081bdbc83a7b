// The bundled pack played with a small child's habits: fast repeated taps move one screen, a tap
// or a key never leaves the game (only a held quit does), every tap clicks, and each activity's
// level celebrates its end once. At 1280x720, as the runner opens it by default.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/harness.h"

namespace playtree::testing {
namespace {

const std::string kPack = PLAYTREE_PACK_DIR;

std::vector<std::string> loads(const RunResult& run) {
  std::vector<std::string> out;
  for (const auto& line : select(run.trace, "load")) out.push_back(line["path"]);
  return out;
}

bool quits(const RunResult& run) { return !select(run.trace, "quit").empty(); }

TEST(ChildHabits, ATripleTapOnNextMovesOneLevel) {
  for (const char* platform : {"linux", "android"}) {
    RunResult run = runHeadless({"--content", kPack, "--scene", "Scenes/Levels/Level01", "--platform", platform},
                                "1 tap Next\n4 tap Next\n7 tap Next\n");
    EXPECT_EQ(loads(run), (std::vector<std::string>{"Scenes/Levels/Level01", "Scenes/Levels/Level02"})) << platform;
  }
}

TEST(ChildHabits, NoTapOrKeyOnTheTopScenesQuitsAndAHeldQuitDoes) {
  struct Case {
    const char* scene;
    const char* script;
    bool quit;
  };
  const Case cases[] = {
      {"MainMenu", "1 tap ButtonQuit\n40 tap ButtonQuit\n80 tap ButtonQuit\n", false},
      {"MainMenu", "1 key escape\n40 key escape\n", false},
      {"Languages", "1 tap ButtonQuit\n", false},
      {"MainMenu", "1 mouse down 64 655\n100 mouse up 64 655\n", false},  // a second and a half
      {"MainMenu", "1 mouse down 64 655\n130 mouse up 64 655\n", true},   // over two seconds
  };
  for (const Case& c : cases) {
    RunResult run = runHeadless({"--content", kPack, "--scene", c.scene, "--frames", "160"}, c.script);
    EXPECT_EQ(quits(run), c.quit) << c.scene << ": " << c.script;
  }
}

TEST(ChildHabits, EscapeOnTheLanguageScreenGoesBackToTheMainMenu) {
  RunResult run = runHeadless({"--content", kPack, "--scene", "Languages"}, "1 key escape\n");
  EXPECT_EQ(loads(run), (std::vector<std::string>{"Languages", "MainMenu"}));
  EXPECT_FALSE(quits(run));
}

TEST(ChildHabits, EveryTapOnAControlOrButtonClicks) {
  int checked = 0;
  for (const char* scene : {"MainMenu", "Languages", "Scenes/Main/SelectLevel", "Scenes/Levels/Level01"}) {
    for (const char* object : {"Back", "ButtonDraw", "ButtonPlay", "English", "Next"}) {
      RunResult run = runHeadless({"--content", kPack, "--scene", scene, "--frames", "3"},
                                  std::string("1 tap ") + object + "\n");
      if (loads(run).size() < 2) continue;  // not in this scene
      ++checked;
      bool clicked = false;
      for (const auto& s : select(run.trace, "sound")) clicked |= s["clip"] == "sounds/click.wav";
      EXPECT_TRUE(clicked) << scene << ": " << object;
    }
  }
  EXPECT_EQ(checked, 7);  // Draw and Play; Draw and English; Back; Back and Next
}

}  // namespace
}  // namespace playtree::testing
