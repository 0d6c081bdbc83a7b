// What set-up fills in before the first frame, read back from the dump: the input path from the
// platform, the camera, the target and the button list, and each button's argument and renderer.
#include <gtest/gtest.h>

#include "tests/input/trace_digest.h"
#include "tests/support/harness.h"

namespace playtree::testing {
namespace {

using json = nlohmann::json;

// References are expected as the dump writes them, which is not the object's name: "cam" here is
// the object that the trace calls "Main Camera".
struct SetUpCase {
  const char* scene;
  const char* platform;
  bool mobile;
  // The braces matter: {"far"} builds a JSON array of one text, while a bare "cam" is a plain
  // text. Arrays compare in order, so the button list must also come out in the order given. The
  // "Listed" row keeps cloud, which is only a collider, and leaves out quiet, showing that a list
  // set in the scene is not rebuilt.
  json cam, eventOb, buttons;
};

// clang-format off
const SetUpCase kSetUps[] = {
  {"Buttons", "android", true, "cam", "cam", {"play", "quiet", "toggle"}},
  {"Buttons", "ios", true, "cam", "cam", {"play", "quiet", "toggle"}},
  {"Buttons", "linux", false, "cam", "cam", {"play", "quiet", "toggle"}},
  {"Buttons", "windows", false, "cam", "cam", {"play", "quiet", "toggle"}},
  {"Buttons", "windows-editor", false, "cam", "cam", {"play", "quiet", "toggle"}},
  {"Buttons", "macos", false, "cam", "cam", {"play", "quiet", "toggle"}},
  {"Listed", "android", true, "cam", "cam", {"cloud", "play"}},
  {"Targeted", "linux", false, "close", "mailbox", {"far"}},
};
// clang-format on

void PrintTo(const SetUpCase& s, std::ostream* out) { *out << s.scene << " on " << s.platform; }

class DispatcherSetUp : public ::testing::TestWithParam<SetUpCase> {};

TEST_P(DispatcherSetUp, FillsWhatTheSceneLeftUnset) {
  const SetUpCase& c = GetParam();
  // No script is given, so the single frame holds no input and the dump shows what set-up alone
  // produced.
  RunResult run = runHeadless(
      {"--content", PLAYTREE_FIXTURES "/input_buttons", "--scene", c.scene, "--platform", c.platform, "--frames", "1"});
  ASSERT_EQ(run.status, 0);
  // The pointer refers into run.dump, so run has to stay alive while it is used.
  const json* dispatcher = dumpedObject(run.dump, "Dispatcher");
  ASSERT_NE(dispatcher, nullptr);
  const json& handler = *dumpedComponent(*dispatcher, "InputsHandler");
  EXPECT_EQ(handler["mobile"], c.mobile);
  EXPECT_EQ(handler["cam"], c.cam);
  EXPECT_EQ(handler["eventOb"], c.eventOb);
  EXPECT_EQ(handler["buttons"], c.buttons);
  EXPECT_EQ(handler["mouseClickStarted"], false);
  // An unset reference is dumped as JSON null, which is what nullptr compares equal to.
  EXPECT_EQ(handler["lastClickedBtn"], nullptr);
}

INSTANTIATE_TEST_SUITE_P(Scenes, DispatcherSetUp, ::testing::ValuesIn(kSetUps), [](const auto& info) {
  std::string name = std::string(info.param.scene) + "_" + info.param.platform;
  // GoogleTest does not accept a hyphen in a test name. "Buttons_windows-editor" becomes
  // "Buttons_windowseditor", which still differs from "Buttons_windows".
  std::erase(name, '-');
  return name;
});

// The TEST below uses the same word as its suite name without a clash, because the macro only
// builds it into a longer class name.
struct ButtonSetUp {
  const char* object;
  const char* tag;
  json messageObject, spriteRendererComp;
};

// clang-format off
const ButtonSetUp kButtons[] = {
  {"Play", "UIButton", "play", "play"},     // tagged otherwise in the scene
  {"Quiet", "UIButton", "quiet", "quiet"},
  {"Toggle", "UIButton", "cloud", "toggle"},  // its argument is set in the scene
};
// clang-format on

TEST(ButtonSetUp, TagsItselfAndFillsItsArgumentAndRenderer) {
  // One run serves all the rows, as they look at different objects of the same dump.
  RunResult run = runHeadless({"--content", PLAYTREE_FIXTURES "/input_buttons", "--scene", "Buttons", "--frames", "1"});
  ASSERT_EQ(run.status, 0);
  for (const ButtonSetUp& b : kButtons) {
    SCOPED_TRACE(b.object);
    const json* object = dumpedObject(run.dump, b.object);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ((*object)["tag"], b.tag);
    const json& button = *dumpedComponent(*object, "Button");
    EXPECT_EQ(button["messageObject"], b.messageObject);
    EXPECT_EQ(button["spriteRendererComp"], b.spriteRendererComp);
  }
}

}  // namespace
}  // namespace playtree::testing
