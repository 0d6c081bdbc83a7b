// Repeated taps are not new taps: after a scene change that input caused, presses and Escape
// within the guard's window, and a press held through the change, do not reach the new scene.
#include <gtest/gtest.h>

#include "tests/input/harness_script.h"
#include "tests/support/harness.h"

namespace playtree::testing {
namespace {

// Two scenes whose control at the screen centre, or Escape, opens the other.
std::string scene(const char* component, const char* operation) {
  return std::string(R"({"objects": [
    {"id": "cam", "name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "size": 5}]},
    {"id": "go", "name": "Go", "components": [
      {"type": "Collider2D", "size": [3, 3]}, {"type": ")") +
         component + R"("},
      {"type": "Control", "onClick": [{"component": ")" +
         component + R"(", "operation": ")" + operation + R"("}]}]},
    {"id": "esc", "name": "Esc", "components": [
      {"type": "EscapeKey", "onEscape": [{"object": "go", "component": "Control", "operation": "click"}]}]}
  ]})";
}

class RepeatGuard : public ::testing::Test {
 protected:
  int loads() const { return static_cast<int>(h.events("load").size()); }
  TempContent content{{{"scenes/MainMenu.json", scene("Languages", "LoadSceneLanguages")},
                       {"scenes/Languages.json", scene("BackButtonScript", "backToMainMenu")}}};
  Harness h{content.root(), Platform::Android};
};

TEST_F(RepeatGuard, FastRepeatsMoveOneSceneAndSpacedOnesEach) {
  struct Case {
    const char* name;
    const char* script;
    long frames;
    int loads;
  };
  const Case cases[] = {
      {"triple tap", "1 tap Go\n4 tap Go\n7 tap Go\n", 30, 1},
      {"triple touch",
       "1 touch began 640 360\n2 touch ended 640 360\n5 touch began 640 360\n6 touch ended 640 360\n"
       "9 touch began 640 360\n10 touch ended 640 360\n",
       30,
       1},
      {"triple tap a quarter second apart", "1 tap Go\n16 tap Go\n31 tap Go\n", 60, 1},
      {"taps half a second apart", "1 tap Go\n31 tap Go\n61 tap Go\n", 90, 3},
      {"a tap just past the window a repeat kept open", "1 tap Go\n16 tap Go\n38 tap Go\n", 60, 2},
      {"a tap just past the window", "1 tap Go\n22 tap Go\n", 40, 2},
      {"escape twice fast", "1 key escape\n5 key escape\n", 30, 1},
      {"escape, then a tap fast", "1 key escape\n5 tap Go\n", 30, 1},
      {"escape twice spaced", "1 key escape\n31 key escape\n", 60, 2},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(h.open("MainMenu"));
    h.clearTrace();
    play(h, c.script, c.frames);
    EXPECT_EQ(loads(), c.loads) << c.name;
  }
}

TEST_F(RepeatGuard, APressHeldThroughAChangeIsHiddenUntilItIsLetGo) {
  ASSERT_TRUE(h.open("MainMenu"));
  // The finger lands away from the control and rests there while Escape changes the scene.
  play(h, "1 touch began 100 100\n2 key escape\n", 30);
  ASSERT_EQ(h.engine().scenePath(), "Languages");
  EXPECT_FALSE(h.engine().input().pointerHeld);
  EXPECT_EQ(h.engine().input().touchCount, 0);
  play(h, "1 touch moved 640 360\n", 1);
  EXPECT_FALSE(h.engine().input().pointerMoved);
  play(h, "1 touch ended 640 360\n", 1);
  EXPECT_FALSE(h.engine().input().pointerUp);
  // The next press is a new one.
  play(h, "1 touch began 640 360\n", 1);
  EXPECT_TRUE(h.engine().input().pointerDown);
}

TEST_F(RepeatGuard, AStartSceneOpensNoWindow) {
  ASSERT_TRUE(h.open("MainMenu"));
  play(h, "1 tap Go\n", 2);
  ASSERT_EQ(h.engine().scenePath(), "Languages");
  ASSERT_TRUE(h.open("MainMenu"));  // opened afresh, as a start scene
  h.clearTrace();
  play(h, "1 tap Go\n", 2);
  EXPECT_EQ(loads(), 1);
}

}  // namespace
}  // namespace playtree::testing
