// Message dispatch by name, and the Control and PointerEvents bindings.
#include <gtest/gtest.h>

#include "tests/engine/recorder.h"
#include "tests/support/engine_harness.h"

namespace playtree::testing {
namespace {

using Journal = std::vector<std::string>;

class Messages : public ::testing::Test {
 protected:
  // The journal outlives a test, so the first clear drops what earlier tests left. The second
  // drops the "create" entries written while the scene opens, leaving each test with only its own.
  void SetUp() override {
    journal().clear();
    ASSERT_TRUE(h.open("S"));
    journal().clear();
  }
  TempContent content{{
      {"scenes/S.json", R"({"objects": [
        {"id": "cam", "name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "size": 5}]},
        {"id": "t", "name": "Target", "components": [
          {"type": "Recorder", "label": "one"}, {"type": "Recorder", "label": "two"}, {"type": "Camera"}]},
        {"id": "button", "name": "Button", "position": [0, 0, 0], "components": [
          {"type": "Collider2D", "size": [2, 2]},
          {"type": "Control", "onClick": [{"object": "t", "component": "Recorder", "operation": "ping"}]}]},
        {"id": "handle", "name": "Handle", "position": [4, 0, 0], "components": [
          {"type": "Collider2D", "size": [2, 2]}, {"type": "Recorder", "label": "h"},
          {"type": "PointerEvents", "onDrag": [{"component": "Recorder", "operation": "ping"}],
           "onEndDrag": [{"object": "t", "component": "Recorder", "operation": "ping"}]}]},
        {"id": "escape", "name": "Escape", "components": [
          {"type": "EscapeKey", "onEscape": [{"object": "button", "component": "Control", "operation": "click"}]}]}
      ]})"},
  }};
  EngineHarness h{content.root(), Platform::Linux, 1280, 720, 1, addRecorder};
};

TEST_F(Messages, ReachEveryComponentWithTheOperationWithOrWithoutItsArgument) {
  ObjectRef target = h.find("Target")->self();
  // Target has three components, but its Camera has no such operation, so two are counted. Button
  // travels as greet's argument; ping below takes none and is sent an empty reference.
  EXPECT_EQ(h.engine().send(target, Name("greet"), h.find("Button")->self(), true), 2);
  EXPECT_EQ(h.engine().send(target, Name("ping"), {}, true), 2);
  EXPECT_EQ(journal(), (Journal{"greet one from Button", "greet two from Button", "ping one", "ping two"}));
  auto messages = h.events("message");
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0]["target"], "Target");
  EXPECT_EQ(messages[0]["name"], "greet");
}

// A receiver that attaches another of its kind: the message reaches those there when it was sent.
TEST(MessageReceivers, AreTheComponentsTheTargetHadWhenTheMessageWasSent) {
  journal().clear();
  TempContent content{{{"scenes/S.json", R"({"objects": [
      {"name": "Grower", "components": [{"type": "Recorder", "label": "g", "attachOnPing": true}]}]})"}}};
  EngineHarness h{content.root(), Platform::Linux, 1280, 720, 1, addRecorder};
  ASSERT_TRUE(h.open("S"));
  // The Recorder added during the call also has ping, yet the count stays 1 and no "ping g+"
  // follows. Its "create " entry has no label because the label is set after addComponent returns.
  EXPECT_EQ(h.engine().send(h.find("Grower")->self(), Name("ping"), {}, true), 1);
  EXPECT_EQ(journal(), (Journal{"create g", "ping g", "create "}));
}

TEST_F(Messages, WithoutAReceiverLogAnErrorOnlyWhenOneIsRequired) {
  ObjectRef target = h.find("Target")->self();
  EXPECT_EQ(h.engine().send(target, Name("nobody"), {}, false), 0);
  // Checked before the second send, so the single error found below can only come from the send
  // that requires a receiver.
  EXPECT_TRUE(h.events("log").empty());
  EXPECT_EQ(h.engine().send(target, Name("nobody"), {}, true), 0);
  auto logs = h.events("log");
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0]["level"], "error");
  EXPECT_EQ(logs[0]["text"], "message \"nobody\" has no receiver on \"Target\"");
}

TEST_F(Messages, ControlCallsItsBindingsWhenATapStartsAndEndsOnItsObject) {
  // The button covers pixels around the screen centre (640, 360): one world unit is 72 pixels.
  struct Case {
    const char* name;
    Vec2 down, up;
    int pings;
  };
  // The 2 x 2 box reaches 72 pixels each way from the centre, 568 to 712 across and 288 to 432
  // down, so (650, 370) is on it and (100, 100) is not. Press and release may differ by some
  // pixels.
  for (Case c : {Case{"tap on it", {640, 360}, {650, 370}, 1},
                 Case{"down elsewhere", {100, 100}, {640, 360}, 0},
                 Case{"up elsewhere", {640, 360}, {100, 100}, 0}}) {
    journal().clear();
    h.mouseDown(c.down.x, c.down.y);
    h.mouseUp(c.up.x, c.up.y);
    // A binding calls the operation on the first component of its type.
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "ping one"), c.pings) << c.name;
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "ping two"), 0) << c.name;
  }
}

// Frames also write start and frame entries, so the drag and key tests compare only the entries
// that begin with "ping".
Journal pings() {
  Journal out;
  for (auto& entry : journal())
    if (entry.rfind("ping", 0) == 0) out.push_back(entry);
  return out;
}

TEST_F(Messages, PointerEventsReportEachMoveOfADragAndItsEnd) {
  // Handle sits 4 units right of the centre: 640 + 4 * 72 = 928. It reaches 72 pixels either side,
  // so both moves stay on it.
  float x = 640 + 4 * 72;
  h.mouseDown(x, 360);
  h.mouseMove(x + 10, 360);
  h.mouseMove(x + 20, 370);
  h.frame();  // no movement: no drag call
  h.mouseUp(x + 20, 370);
  // onDrag names no object and calls Handle's own Recorder once per move; onEndDrag names Target,
  // whose first Recorder is "one".
  EXPECT_EQ(pings(), (Journal{"ping h", "ping h", "ping one"}));
  journal().clear();
  h.mouseDown(100, 100);  // a drag that begins elsewhere
  h.mouseMove(x, 360);
  h.mouseUp(x, 360);
  EXPECT_TRUE(pings().empty());
}

TEST_F(Messages, EscapeCallsTheEscapeKeysBindingsOnceAPress) {
  RawInput escape;
  escape.escape = true;
  h.frame(escape);
  // The frame without the key ends the first press, so the next one counts as a new press.
  h.frame();
  h.frame(escape);
  // Through the button's Control, as a tap on it would.
  EXPECT_EQ(pings(), (Journal{"ping one", "ping one"}));
}

TEST_F(Messages, ABindingToAMissingOperationIsAnErrorNamingIt) {
  // Target does have a Recorder, so only the operation is missing; the error joins both names as
  // "Recorder.vanish".
  Binding b{h.find("Target")->self(), "Recorder", Name("vanish")};
  h.engine().invoke(b);
  auto logs = h.events("log");
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0]["text"], "binding \"Recorder.vanish\" has no receiver on \"Target\"");
}

}  // namespace
}  // namespace playtree::testing
