// The input script format, and how touches and the mouse drive the primary pointer.
#include <gtest/gtest.h>

#include "engine/input/input_script.h"
#include "tests/support/engine_harness.h"

namespace playtree::testing {
namespace {

TEST(InputScript, RejectsBadLinesWithTheirLineNumber) {
  struct Case {
    const char* script;
    int line;
    const char* message;
  };
  // Each message is only the start of what is expected, so some rows leave out the "got" part or
  // the pixel range. The big numbers probe overflow: 9223372036854775807 is the largest signed
  // 64-bit value, the row after it no longer fits one, and 1e39 is beyond a float's range. The nan
  // rows matter because nan compares false with both ends of a range, so a plain "below or above"
  // test would let it through.
  const Case cases[] = {
      {"1 touch began 1 2\n2 touch flew 1 2\n", 2, "unknown touch phase \"flew\""},
      {"# comment\n\n0 mouse down 1 2\n", 3, "expected a frame number from 1 to 1000000000, got \"0\""},
      {"x mouse down 1 2\n", 1, "expected a frame number from 1 to 1000000000, got \"x\""},
      {"-3 key escape\n", 1, "expected a frame number from 1 to 1000000000, got \"-3\""},
      {"1000000001 key escape\n", 1, "expected a frame number from 1 to 1000000000"},
      {"9223372036854775807 key escape\n", 1, "expected a frame number from 1 to 1000000000"},
      {"99999999999999999999 key escape\n", 1, "expected a frame number from 1 to 1000000000"},
      {"nan key escape\n", 1, "expected a frame number from 1 to 1000000000"},
      {"1 mouse move nan 2\n", 1, "expected: mouse move <x> <y>, pixels from 0 to 1000000"},
      {"1 mouse move 2 inf\n", 1, "expected: mouse move <x> <y>, pixels from 0 to 1000000"},
      {"1 touch began -1 2\n", 1, "expected: touch began <x> <y>, pixels from 0 to 1000000"},
      {"1 touch moved 1e39 2\n", 1, "expected: touch moved <x> <y>, pixels from 0 to 1000000"},
      {"1 touch moved 1000001 2\n", 1, "expected: touch moved <x> <y>, pixels from 0 to 1000000"},
      {"1 touches 99999999999\n", 1, "expected: touches <count>"},
      {"1 touches\n", 1, "expected: touches <count>"},
      {"1 mouse\n", 1, "unknown mouse action \"\""},
      {"1\n", 1, "unknown event \"\""},
      {"1 key\n", 1, "expected: key escape"},
      {"1 mouse down 1\n", 1, "expected: mouse down <x> <y>"},
      {"1 mouse down 1 2 3\n", 1, "expected: mouse down <x> <y>"},
      {"1 mouse click 1 2\n", 1, "unknown mouse action \"click\""},
      {"1 touches -1\n", 1, "expected: touches <count>"},
      {"1 key enter\n", 1, "expected: key escape"},
      {"1 tap   \n", 1, "expected: tap <object name>"},
      {"1 jump\n", 1, "unknown event \"jump\""},
      {"1 touch began 1.5 abc\n", 1, "expected: touch began <x> <y>"},
  };
  for (const Case& c : cases) {
    // Fresh for each row, so a line or message left by the row before cannot make this one pass.
    InputScript::ParseError error{};
    EXPECT_FALSE(InputScript::parse(c.script, error)) << c.script;
    EXPECT_EQ(error.line, c.line) << c.script;
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(error.message.rfind(c.message, 0), 0u) << c.script << " -> " << error.message;
  }
}

TEST(InputScript, AcceptsEveryEventCommentsAndNamesWithSpaces) {
  InputScript::ParseError error{};
  // The adjacent literals join into one script. It covers a comment after an event, two events on
  // the same frame, and an object name with a space inside and one trailing.
  auto script = InputScript::parse(
      "1 touch began 10 20   # first finger\n"
      "2 touch moved 11.5 21\n"
      "2 touches 2\n"
      "3 touch ended 11.5 21\n"
      "4 mouse move 5 6\n5 mouse down 5 6\n6 mouse up 7 8\n"
      "7 key escape\n"
      "8 tap Main Camera \n",
      error);
  // Stops here on a parse error, since the next line dereferences the script.
  ASSERT_TRUE(script) << error.message;
  EXPECT_EQ(script->lastFrame(), 8);
}

// Runs frames of raw input on a phone, over a scene of one object, and returns the pointer state
// after each (all at rest when the scene does not open).
std::vector<InputState> drive(const std::vector<RawInput>& frames) {
  // Declared before the harness, so it is destroyed after it and the files outlast the engine.
  TempContent content{{{"scenes/S.json", R"({"objects": [{"name": "A"}]})"}}};
  EngineHarness h(content.root(), Platform::Android);
  if (!h.open("S")) {
    // The ASSERT macros return nothing and cannot be used in a function with a result. The states
    // returned below match the frames in number, so a caller's s[6] stays in range.
    ADD_FAILURE() << "the scene does not open";
    return std::vector<InputState>(frames.size());
  }
  std::vector<InputState> states;
  for (const RawInput& raw : frames) {
    h.frame(raw);
    // Stored by value, so later frames leave the earlier states as they were.
    states.push_back(h.engine().input());
  }
  return states;
}

RawInput touch(TouchPhase phase, float x, float y) {
  RawInput raw;
  raw.touchEvent = true;
  raw.touchPhase = phase;
  raw.touchPosition = {x, y};
  return raw;
}

TEST(PrimaryPointer, TheFirstTouchPressesMovesAndReleasesIt) {
  // Entry i of the result is the state after input i. The first press lasts from s[0] to its
  // release in s[3], s[4] is at rest, and a second press in s[5] is cancelled in s[6].
  auto s = drive({touch(TouchPhase::Began, 10, 20),
                  RawInput{},
                  touch(TouchPhase::Moved, 30, 40),
                  touch(TouchPhase::Ended, 30, 40),
                  RawInput{},
                  touch(TouchPhase::Began, 1, 1),
                  touch(TouchPhase::Canceled, 1, 1)});
  EXPECT_TRUE(s[0].pointerDown && s[0].pointerHeld);
  EXPECT_EQ(s[0].touchCount, 1);
  EXPECT_EQ(s[0].touchPhase, TouchPhase::Began);
  EXPECT_EQ(s[1].touchPhase, TouchPhase::Stationary);  // held without a line
  EXPECT_FALSE(s[1].pointerDown);
  EXPECT_TRUE(s[2].pointerMoved);
  EXPECT_EQ(s[2].pointer.x, 30);
  EXPECT_TRUE(s[3].pointerUp && !s[3].pointerHeld);
  EXPECT_EQ(s[3].touchPhase, TouchPhase::Ended);
  EXPECT_EQ(s[4].touchCount, 0);
  EXPECT_TRUE(s[6].pointerUp);  // a cancel releases it too
  EXPECT_EQ(s[6].touchPhase, TouchPhase::Canceled);
}

// A finger down and then the mouse button too: one press, one release, whichever lets go first.
TEST(PrimaryPointer, ASecondDeviceGoingDownWhileItIsHeldIsNoNewPress) {
  // The mouse lets go while the finger is still down, so the one release falls in s[2], and the
  // touch's own end in s[3] adds none.
  auto s = drive({touch(TouchPhase::Began, 10, 20),
                  mouseInput({10, 20}, true),
                  mouseInput({10, 20}, false, true),
                  touch(TouchPhase::Ended, 10, 20)});
  EXPECT_TRUE(s[0].pointerDown);
  EXPECT_FALSE(s[1].pointerDown);
  EXPECT_TRUE(s[1].pointerHeld);
  EXPECT_TRUE(s[2].pointerUp);
  EXPECT_FALSE(s[3].pointerUp);  // already let go
}

}  // namespace
}  // namespace playtree::testing
