// What a gated sprite button shows: its ring fills while it is held, and the hint shows for a
// moment after a press let go too early or after showHoldHint (the Escape key on the top scenes).
#include <gtest/gtest.h>

#include "engine/components/sprite_renderer.h"
#include "tests/input/harness_script.h"

namespace playtree::testing {
namespace {

class ButtonHold : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.open("Gated")); }
  bool hintShown() const { return h.find("QuitHint") != nullptr; }
  float ringFill() const { return h.find("QuitRing")->get<SpriteRenderer>()->radialFill; }
  Harness h{PLAYTREE_FIXTURES "/input_buttons"};
};

TEST_F(ButtonHold, TheRingFillsWhileHeldAndEmptiesOnRelease) {
  play(h, "1 mouse down 640 360\n", 60);
  EXPECT_NEAR(ringFill(), 0.5f, 0.02f);
  play(h, "", 70);
  EXPECT_FLOAT_EQ(ringFill(), 1);
  play(h, "1 mouse up 640 360\n", 1);
  EXPECT_FLOAT_EQ(ringFill(), 0);
  EXPECT_FALSE(hintShown());
}

TEST_F(ButtonHold, ALetGoTooEarlyOrEscapeShowsTheHintForAMoment) {
  for (const char* gesture : {"1 tap Quit\n", "1 key escape\n"}) {
    play(h, gesture, 3);
    EXPECT_TRUE(hintShown()) << gesture;
    play(h, "", 120);
    EXPECT_FALSE(hintShown()) << gesture;
  }
}

}  // namespace
}  // namespace playtree::testing
