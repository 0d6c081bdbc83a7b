// Which picture a button shows after a gesture, read from the dump: the hover icon while pressed,
// the normal icon after a cancel, and after a release only when resetIconOnRelease is true.
#include <gtest/gtest.h>

#include "tests/input/trace_digest.h"
#include "tests/support/harness.h"

namespace playtree::testing {
namespace {

struct IconCase {
  const char* name;
  const char* script;
  const char* object;
  const char* sprite;
};

// Screen points as in the gesture scenarios: Play (352, 360), Quiet (928, 360), Toggle (640, 576).
// clang-format off
const IconCase kIcons[] = {
  {"PressedShowsHover", "1 touch began 352 360\n", "Play", "pictures/play_pressed.png"},
  {"ReleasePutsNormalBack", "1 tap Play\n", "Play", "pictures/play.png"},
  {"CancelPutsNormalBack", "1 touch began 352 360\n2 touch moved 640 360\n", "Play", "pictures/play.png"},
  {"NoResetKeepsHoverAfterRelease", "1 tap Toggle\n", "Toggle", "pictures/toggle_pressed.png"},
  {"NoResetStillCancelsToNormal", "1 tap Toggle\n3 touch began 640 576\n4 touch moved 640 360\n", "Toggle", "pictures/toggle_on.png"},
  {"NoIconsKeepTheSpriteWhilePressed", "1 touch began 928 360\n", "Quiet", "pictures/play.png"},
  {"NoIconsKeepTheSpriteAfterRelease", "1 tap Quiet\n", "Quiet", "pictures/play.png"},
};
// clang-format on

void PrintTo(const IconCase& s, std::ostream* out) { *out << s.name; }

class ButtonIcons : public ::testing::TestWithParam<IconCase> {};

TEST_P(ButtonIcons, ShowTheExpectedSprite) {
  const IconCase& c = GetParam();
  RunResult run = runHeadless(
      {"--content", PLAYTREE_FIXTURES "/input_buttons", "--scene", "Buttons", "--platform", "android"}, c.script);
  ASSERT_EQ(run.status, 0);
  const nlohmann::json* object = dumpedObject(run.dump, c.object);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ((*dumpedComponent(*object, "SpriteRenderer"))["sprite"], c.sprite);
}

INSTANTIATE_TEST_SUITE_P(Gestures, ButtonIcons, ::testing::ValuesIn(kIcons), [](const auto& info) {
  return std::string(info.param.name);
});

}  // namespace
}  // namespace playtree::testing
