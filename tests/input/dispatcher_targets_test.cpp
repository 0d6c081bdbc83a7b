// What reaches the message target: the button's argument (its own object when left unset), the
// dispatcher's object with Escape, and a receiver being required.
#include <gtest/gtest.h>

#include "input/button.h"
#include "input/inputs_handler.h"
#include "tests/input/harness_script.h"
#include "tests/input/receiver.h"
#include "tests/input/trace_digest.h"

namespace playtree::testing {
namespace {

// One input script and what the journal must hold after it. A script line gives frame, action and
// target, so "2 tap Play" taps Play on frame 2; each heard text is the operation, then the name of
// its argument.
struct Delivery {
  const char* name;
  Platform platform;
  const char* script;
  Texts heard;
};

// clang-format off
const Delivery kDeliveries[] = {
  {"UnsetArgumentIsTheButtonTouch", Platform::Android, "1 tap Play\n", {"OpenGarden Play"}},
  {"UnsetArgumentIsTheButtonMouse", Platform::Linux, "1 tap Play\n", {"OpenGarden Play"}},
  {"ArgumentSetInTheScene", Platform::Android, "1 tap Toggle\n", {"SwitchMusic Cloud"}},
  {"EscapeCarriesTheDispatcher", Platform::IOS, "1 key escape\n", {"GoBack Dispatcher"}},
  {"EscapeThenTap", Platform::Windows, "1 key escape\n2 tap Play\n", {"GoBack Dispatcher", "OpenGarden Play"}},
};
// clang-format on

void PrintTo(const Delivery& s, std::ostream* out) { *out << s.name; }

class MessageDelivery : public ::testing::TestWithParam<Delivery> {};

TEST_P(MessageDelivery, ReachesTheTargetWithItsArgument) {
  const Delivery& d = GetParam();
  // The journal outlives each Harness, so entries left by an earlier case would fail the
  // comparison below.
  journal().clear();
  Harness h(PLAYTREE_FIXTURES "/input_buttons", d.platform, 1280, 720, 1, addTestReceivers);
  ASSERT_TRUE(h.open("Buttons"));
  // The receiver can go on Main Camera only once the scene is open, and the lookup relies on
  // addTestReceivers having registered the type.
  h.engine().addComponent(h.find("Main Camera")->self(), *h.engine().types().find("TestReceiver"));
  play(h, d.script, 4);
  // The whole journal is compared, so an extra, repeated or reordered message fails too.
  EXPECT_EQ(journal(), d.heard);
  EXPECT_TRUE(logTexts(h.trace(), "error").empty());
}

INSTANTIATE_TEST_SUITE_P(Messages, MessageDelivery, ::testing::ValuesIn(kDeliveries), [](const auto& info) {
  return std::string(info.param.name);
});

TEST(MessageDelivery, WithoutAReceiverTheEngineSaysSoAndTheButtonIsReleasedAllTheSame) {
  // Nothing is added to Main Camera this time, so OpenGarden finds nobody to answer it.
  Harness h(PLAYTREE_FIXTURES "/input_buttons", Platform::Android);
  ASSERT_TRUE(h.open("Buttons"));
  play(h, "1 tap Play\n", 3);
  EXPECT_EQ(logTexts(h.trace(), "error"), Texts{"message \"OpenGarden\" has no receiver on \"Main Camera\""});
  // A message that is not delivered must leave no press behind, neither on the button nor in the
  // dispatcher.
  EXPECT_FALSE(h.find("Play")->get<input::Button>()->isBegan);
  EXPECT_FALSE(h.find("Dispatcher")->get<input::InputsHandler>()->lastClickedBtn);
}

}  // namespace
}  // namespace playtree::testing
