// The grown-up gate of Control: a press acts only when let go after being held holdSeconds; the
// ring shows the hold and the hint shows after a press let go too early.
#include <gtest/gtest.h>

#include "engine/components/sprite_renderer.h"
#include "tests/engine/recorder.h"
#include "tests/support/engine_harness.h"

namespace playtree::testing {
namespace {

constexpr float kDt = 0.1f;

class HoldGate : public ::testing::Test {
 protected:
  // The journal is shared by all tests, so it is emptied after opening to count only what the test
  // itself causes.
  void SetUp() override {
    ASSERT_TRUE(h.open("S"));
    journal().clear();
  }
  // Presses at `at` (the gated control is at the centre), holds for `seconds`, lets go at `upAt`.
  void press(float seconds, Vec2 at = {640, 360}, Vec2 upAt = {640, 360}) {
    h.frame(mouseInput(at, true), kDt);
    // The frame with the button down already counts, so t starts at one step: 2 seconds are that
    // frame plus 19 more, then the release. The small margin keeps rounding in the summed steps
    // from adding an extra frame.
    for (float t = kDt; t < seconds - 1e-4f; t += kDt) h.frame(mouseInput(at), kDt);
    h.frame(mouseInput(upAt, false, true), kDt);
  }
  void wait(float seconds) {
    for (float t = 0; t < seconds; t += kDt) h.frame({}, kDt);
  }
  int pings() const { return static_cast<int>(std::count(journal().begin(), journal().end(), "ping t")); }
  // The hint object is in the scene throughout, so this relies on the tag lookup leaving out
  // inactive objects.
  bool hintShown() { return h.engine().findWithTag(Name("Hint")).size() == 1; }
  // Reads the first child of Quit that has a SpriteRenderer, which is the ring. If there is none,
  // -1 is a fill no test expects, so the check fails.
  float ringFill() {
    for (const ObjectRef& o : h.engine().roots())
      if (o->name == "Quit")
        for (const ObjectRef& c : o->children())
          if (auto* s = c->get<SpriteRenderer>()) return s->radialFill;
    return -1;
  }

  // Declared before the harness because members are built in declaration order and the harness
  // needs content.root().
  TempContent content{{
      {"scenes/S.json", R"({"objects": [
        {"id": "cam", "name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "size": 5}]},
        {"id": "t", "name": "Target", "components": [{"type": "Recorder", "label": "t"}]},
        {"id": "quit", "name": "Quit", "components": [
          {"type": "Collider2D", "size": [2, 2]},
          {"type": "Control", "holdSeconds": 2, "holdRing": "ring", "holdHint": "hint",
           "onClick": [{"object": "t", "component": "Recorder", "operation": "ping"}]}],
         "children": [
          {"id": "ring", "name": "Ring", "components": [{"type": "SpriteRenderer", "sprite": "ring.png", "radialFill": 0}]},
          {"id": "hint", "name": "Hint", "tag": "Hint", "active": false}]}
      ]})"},
  }};
  EngineHarness h{content.root(), Platform::Linux, 1280, 720, 1, addRecorder};
};

TEST_F(HoldGate, ActsOnlyOnAPressHeldLongEnoughAndLetGoOnIt) {
  struct Case {
    const char* name;
    float seconds;
    Vec2 upAt;
    int pings;
    bool hint;
  };
  // Exactly two seconds is already enough. Letting go off the control gives neither a ping nor the
  // hint, however long the press was, so the hint is only for a press that ended on the control
  // too early.
  const Case cases[] = {
      {"a tap", 0.1f, {640, 360}, 0, true},
      {"held one second", 1.0f, {640, 360}, 0, true},
      {"held two seconds", 2.0f, {640, 360}, 1, false},
      {"held long", 3.5f, {640, 360}, 1, false},
      {"held long, let go off it", 3.0f, {100, 100}, 0, false},
  };
  for (const Case& c : cases) {
    // All cases run in one scene, so each starts with an empty journal and, thanks to the wait at
    // the end, with the hint gone again.
    journal().clear();
    press(c.seconds, {640, 360}, c.upAt);
    EXPECT_EQ(pings(), c.pings) << c.name;
    EXPECT_EQ(hintShown(), c.hint) << c.name;
    wait(2);  // past the hint's moment
    EXPECT_FALSE(hintShown()) << c.name;
  }
}

TEST_F(HoldGate, TheRingFillsAsThePressIsHeldAndEmptiesWhenItEnds) {
  EXPECT_FLOAT_EQ(ringFill(), 0);
  h.frame(mouseInput({640, 360}, true), kDt);
  for (int i = 0; i < 9; ++i) h.frame(mouseInput({640, 360}), kDt);
  // Ten frames of 0.1 seconds are one of the two seconds required, so half the ring. The tolerance
  // covers rounding in the summed steps. Fifteen more make 2.5 seconds, and the fill stops at 1.
  EXPECT_NEAR(ringFill(), 0.5f, 0.01f);
  for (int i = 0; i < 15; ++i) h.frame(mouseInput({640, 360}), kDt);
  EXPECT_FLOAT_EQ(ringFill(), 1);        // full: let go now
  h.frame(mouseInput({100, 100}), kDt);  // slid off: the hold is dropped
  EXPECT_FLOAT_EQ(ringFill(), 0);
  // Coming back before letting go doesn't revive the dropped hold, even though it had been long
  // enough.
  h.frame(mouseInput({640, 360}, false, true), kDt);
  EXPECT_EQ(pings(), 0);
  EXPECT_FALSE(hintShown());
}

TEST_F(HoldGate, APressThatBeginsElsewhereNeverActs) {
  // Held longer than needed and let go on the control, so only the starting point can be what
  // stops it.
  press(3.0f, {100, 100}, {640, 360});
  EXPECT_EQ(pings(), 0);
  EXPECT_FALSE(hintShown());
}

TEST_F(HoldGate, ShowHoldHintShowsTheHintForAMoment) {
  // The hint is asked for by message, with no press involved, so the ping count must stay at zero.
  h.engine().send(h.find("Quit")->self(), Name("showHoldHint"), {}, true);
  h.frame({}, kDt);
  EXPECT_TRUE(hintShown());
  wait(2);
  EXPECT_FALSE(hintShown());
  EXPECT_EQ(pings(), 0);
}

}  // namespace
}  // namespace playtree::testing
