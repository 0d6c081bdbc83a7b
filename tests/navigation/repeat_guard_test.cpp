// Repeated taps are not new taps where a scene asks for it: after a scene change that input caused
// into a scene with a RepeatGuard, presses and Escape within the guard's window, and a press held
// through the change, do not reach the new scene. Scenes without one see every press.
#include <gtest/gtest.h>

#include "tests/input/harness_script.h"
#include "tests/support/harness.h"

namespace playtree::testing {
namespace {

// Two scenes whose control at the screen centre, or Escape, opens the other; guarded ones carry a
// RepeatGuard beside their camera.
std::string scene(const char* component, const char* operation, bool guarded) {
  return std::string(R"({"objects": [
    {"id": "cam", "name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "size": 5})") +
         (guarded ? R"(, {"type": "RepeatGuard"})" : "") + R"(]},
    {"id": "go", "name": "Go", "components": [
      {"type": "Collider2D", "size": [3, 3]}, {"type": ")" +
         component + R"("},
      {"type": "Control", "onClick": [{"component": ")" +
         component + R"(", "operation": ")" + operation + R"("}]}]},
    {"id": "esc", "name": "Esc", "components": [
      {"type": "EscapeKey", "onEscape": [{"object": "go", "component": "Control", "operation": "click"}]}]}
  ]})";
}

struct Pack {
  explicit Pack(bool guarded)
      : content{{{"scenes/MainMenu.json", scene("Languages", "LoadSceneLanguages", guarded)},
                 {"scenes/Languages.json", scene("BackButtonScript", "backToMainMenu", guarded)}}} {}
  int loads() const { return static_cast<int>(h.events("load").size()); }
  TempContent content;
  Harness h{content.root(), Platform::Android};
};

class RepeatGuard : public ::testing::Test {
 protected:
  int loads() const { return guarded.loads(); }
  Pack guarded{true};
  Harness& h = guarded.h;
};

TEST_F(RepeatGuard, FastRepeatsMoveOneSceneAndSpacedOnesEach) {
  struct Case {
    const char* name;
    const char* script;
    long frames;
    int loads;       // with the guard
    int plainLoads;  // without it: every press acts
  };
  const Case cases[] = {
      {"triple tap", "1 tap Go\n4 tap Go\n7 tap Go\n", 30, 1, 3},
      {"triple touch",
       "1 touch began 640 360\n2 touch ended 640 360\n5 touch began 640 360\n6 touch ended 640 360\n"
       "9 touch began 640 360\n10 touch ended 640 360\n",
       30,
       1,
       3},
      {"triple tap a quarter second apart", "1 tap Go\n16 tap Go\n31 tap Go\n", 60, 1, 3},
      {"taps half a second apart", "1 tap Go\n31 tap Go\n61 tap Go\n", 90, 3, 3},
      {"a tap just past the window a repeat kept open", "1 tap Go\n16 tap Go\n38 tap Go\n", 60, 2, 3},
      {"a tap just past the window", "1 tap Go\n22 tap Go\n", 40, 2, 2},
      {"escape twice fast", "1 key escape\n5 key escape\n", 30, 1, 2},
      {"escape, then a tap fast", "1 key escape\n5 tap Go\n", 30, 1, 2},
      {"escape twice spaced", "1 key escape\n31 key escape\n", 60, 2, 2},
  };
  Pack plain{false};
  for (const Case& c : cases) {
    for (Pack* pack : {&guarded, &plain}) {
      ASSERT_TRUE(pack->h.open("MainMenu"));
      pack->h.clearTrace();
      play(pack->h, c.script, c.frames);
    }
    EXPECT_EQ(guarded.loads(), c.loads) << c.name;
    EXPECT_EQ(plain.loads(), c.plainLoads) << c.name << ", without the guard";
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

TEST_F(RepeatGuard, WithoutItAPressHeldThroughAChangeActsInTheNewScene) {
  Pack plain{false};
  ASSERT_TRUE(plain.h.open("MainMenu"));
  play(plain.h, "1 touch began 100 100\n2 key escape\n", 30);
  ASSERT_EQ(plain.h.engine().scenePath(), "Languages");
  EXPECT_TRUE(plain.h.engine().input().pointerHeld);
  play(plain.h, "1 touch moved 640 360\n", 1);
  EXPECT_TRUE(plain.h.engine().input().pointerMoved);
  play(plain.h, "1 touch ended 640 360\n", 1);
  EXPECT_TRUE(plain.h.engine().input().pointerUp);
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
