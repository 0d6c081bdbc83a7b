// Scripted gestures through the headless runner, on the touch path (android) and the mouse path
// (linux). Screen points in the 1280x720 fixture, one world unit being 72 pixels:
//   Play button (352, 360)   Quiet button (928, 360)   Toggle button (640, 576)
//   an object also named "Play" (640, 144)   Cloud, a collider only (352, 144)   nothing (640, 360)
// In "Targeted" the dispatcher looks through a camera of its own, at 144 pixels a unit, centred
// on the Far button: (712, 360) is on Far there, and on nothing through the main camera.
#include <gtest/gtest.h>

#include "tests/input/trace_digest.h"
#include "tests/support/harness.h"

namespace playtree::testing {
namespace {

// Each row is one complete run: the script is played into the scene on the platform, and the four
// lists are compared whole. An empty list therefore states that nothing of that kind happened.
// Order counts within a list but is not checked between lists, so a row cannot say whether the
// sound came before the message.
struct Scenario {
  const char* name;
  const char* scene;
  // This picks the input path. The two differ when a press starts on nothing at (640, 360) and
  // moves onto Play: on android that clicks and sends, on linux it does neither, although a mouse
  // press starting on the Cloud collider does send. Mouse events fed to an android run are
  // expected to leave all four lists empty.
  const char* platform;
  // Each line starts with its frame number. Numbers may repeat, for two events in one frame, or
  // skip, for frames without events. In the gated rows 2 s is 120 frames: down at 1 and up at 125
  // is 124 frames and sends, while up at 90 is 89 and does not. The slid-off row also spans 124
  // frames, but its button is re-entered at 110, so only 15 count at release.
  const char* script;
  // One entry is expected for each time a button becomes pressed, not for each gesture. Sliding
  // off Play and back gives two clicks but a single message, because there is only one release.
  Texts sounds;
  // A message is expected on release or on Escape. The text names the target and the message but
  // not the button that sent it, which is why pressing the other object named "Play" also gives
  // kOpen.
  Texts messages;
  Texts warnings;
  // Only the state after the last frame is seen here. In the cancelled-touch row Play is still
  // listed although Quiet was pressed and released afterwards.
  Texts pressedAtEnd;
};

// These strings must stay above the table: objects in one source file are constructed in order of
// definition, and the rows copy them while the table is being built.
const std::string kClick = "Play sounds/click.wav";
// The target is the main camera because "Buttons" names no target of its own; "Targeted" sends to
// Mailbox instead.
const std::string kOpen = "Main Camera OpenGarden";
const std::string kQuitClick = "Quit sounds/click.wav";

// clang-format off
const Scenario kScenarios[] = {
  {"TapOnButtonTouch", "Buttons", "android", "1 tap Play\n", {kClick}, {kOpen}, {}, {}},
  {"TapOnButtonMouse", "Buttons", "linux", "1 tap Play\n", {kClick}, {kOpen}, {}, {}},
  {"SlideOffAndBackOnTouch", "Buttons", "android",
   "1 touch began 352 360\n2 touch moved 640 360\n3 touch moved 352 360\n4 touch ended 352 360\n",
   {kClick, kClick}, {kOpen}, {}, {}},
  {"SlideOffAndBackOnMouse", "Buttons", "linux",
   "1 mouse down 352 360\n2 mouse move 640 360\n3 mouse move 352 360\n4 mouse up 352 360\n",
   {kClick, kClick}, {kOpen}, {}, {}},
  {"SlideOffAndLiftTouch", "Buttons", "android",
   "1 touch began 352 360\n2 touch moved 640 360\n3 touch ended 640 360\n", {kClick}, {}, {}, {}},
  {"SlideOffAndLiftMouse", "Buttons", "linux",
   "1 mouse down 352 360\n2 mouse move 640 360\n3 mouse up 640 360\n", {kClick}, {}, {}, {}},
  {"TouchFromEmptySpaceOntoButtonSends", "Buttons", "android",
   "1 touch began 640 360\n2 touch moved 352 360\n3 touch ended 352 360\n", {kClick}, {kOpen}, {}, {}},
  {"MouseFromEmptySpaceOntoButtonDoesNothing", "Buttons", "linux",
   "1 mouse down 640 360\n2 mouse move 352 360\n3 mouse up 352 360\n", {}, {}, {}, {}},
  {"MouseFromAnotherColliderOntoButtonSends", "Buttons", "linux",
   "1 mouse down 352 144\n2 mouse move 352 360\n3 mouse up 352 360\n", {kClick}, {kOpen}, {}, {}},
  {"HoverWithTheButtonUpDoesNothing", "Buttons", "linux",
   "1 mouse move 352 360\n2 mouse move 360 370\n3 mouse move 640 360\n4 mouse move 352 360\n", {}, {}, {}, {}},
  {"TouchHeldStillClicksOnce", "Buttons", "android",
   "1 touch began 352 360\n5 touch ended 352 360\n", {kClick}, {kOpen}, {}, {}},
  {"TouchHeldStillStaysPressed", "Buttons", "android", "1 touch began 352 360\n4 touch stationary 352 360\n",
   {kClick}, {}, {}, {"Play"}},
  {"AnyObjectOfTheButtonsNamePressesIt", "Buttons", "android",
   "1 touch began 640 144\n2 touch ended 640 144\n", {kClick}, {kOpen}, {}, {}},
  {"ReleaseSendsForTheLastPressedWhereverThePointerIs", "Buttons", "android",
   "1 touch began 640 144\n2 touch moved 352 360\n3 touch ended 352 144\n", {kClick}, {kOpen}, {}, {}},
  {"EmptyMessageWarnsAndSendsNothing", "Buttons", "linux", "1 tap Quiet\n",
   {"Quiet sounds/pop.wav"}, {}, {"empty message on <i>Quiet</i>click"}, {}},
  {"CancelledTouchKeepsItsButtonPressed", "Buttons", "android",
   "1 touch began 352 360\n2 touch canceled 352 360\n3 touch began 928 360\n4 touch ended 928 360\n",
   {kClick, "Quiet sounds/pop.wav"}, {}, {"empty message on <i>Quiet</i>click"}, {"Play"}},
  {"CancelledTouchsButtonGoesOnALaterMoveAway", "Buttons", "android",
   "1 touch began 352 360\n2 touch canceled 352 360\n3 touch began 640 360\n4 touch moved 650 360\n"
   "5 touch ended 650 360\n",
   {kClick}, {}, {}, {}},
  {"SecondFingerHasNoEffect", "Buttons", "android",
   "1 touch began 352 360\n2 touches 2\n3 touches 2\n4 touch ended 352 360\n", {kClick}, {kOpen}, {}, {}},
  {"EscapeSendsItsMessageEachTimeTouch", "Buttons", "android", "1 key escape\n3 key escape\n", {},
   {"Main Camera GoBack", "Main Camera GoBack"}, {}, {}},
  {"EscapeSendsItsMessageEachTimeMouse", "Buttons", "linux", "1 key escape\n3 key escape\n", {},
   {"Main Camera GoBack", "Main Camera GoBack"}, {}, {}},
  {"EscapeAndAPressInOneFrame", "Buttons", "android", "1 key escape\n1 touch began 352 360\n2 touch ended 352 360\n",
   {kClick}, {"Main Camera GoBack", kOpen}, {}, {}},
  {"EscapeWithAnEmptyNameSendsNothing", "Listed", "android", "1 key escape\n", {}, {}, {}, {}},
  {"SceneListIsUsedUnchangedTouch", "Listed", "android", "1 tap Quiet\n3 tap Play\n", {kClick}, {kOpen}, {}, {}},
  {"SceneListIsUsedUnchangedMouse", "Listed", "linux", "1 tap Quiet\n3 tap Play\n", {kClick}, {kOpen}, {}, {}},
  {"ToggleActsLikeNormalTouch", "Buttons", "android", "1 tap Toggle\n",
   {"Toggle sounds/click.wav"}, {"Main Camera SwitchMusic"}, {}, {}},
  {"ToggleActsLikeNormalMouse", "Buttons", "linux", "1 tap Toggle\n",
   {"Toggle sounds/click.wav"}, {"Main Camera SwitchMusic"}, {}, {}},
  {"MouseOverNothingCancelsThePress", "Buttons", "linux", "1 mouse down 352 360\n2 mouse move 640 360\n",
   {kClick}, {}, {}, {}},
  {"MouseOverAnotherColliderWhileHeldCancelsThePress", "Buttons", "linux",
   "1 mouse down 352 360\n2 mouse move 352 144\n3 mouse up 352 144\n", {kClick}, {}, {}, {}},
  {"CameraAndTargetSetInTheSceneTouch", "Targeted", "android", "1 touch began 712 360\n2 touch ended 712 360\n",
   {"Far sounds/click.wav"}, {"Mailbox OpenGarden"}, {}, {}},
  {"CameraAndTargetSetInTheSceneMouse", "Targeted", "linux", "1 mouse down 712 360\n2 mouse up 712 360\n",
   {"Far sounds/click.wav"}, {"Mailbox OpenGarden"}, {}, {}},
  {"EscapeGoesToTheSceneTarget", "Targeted", "linux", "1 key escape\n", {}, {"Mailbox GoBack"}, {}, {}},
  // A gated button (2 s at 60 frames a second) sends only when let go after a long enough press.
  {"GatedTapSendsNothingTouch", "Gated", "android", "1 tap Quit\n", {kQuitClick}, {}, {}, {}},
  {"GatedShortHoldSendsNothingMouse", "Gated", "linux", "1 mouse down 640 360\n90 mouse up 640 360\n",
   {kQuitClick}, {}, {}, {}},
  {"GatedLongHoldSendsTouch", "Gated", "android", "1 touch began 640 360\n125 touch ended 640 360\n",
   {kQuitClick}, {"Quit Leave"}, {}, {}},
  {"GatedLongHoldSendsMouse", "Gated", "linux", "1 mouse down 640 360\n125 mouse up 640 360\n",
   {kQuitClick}, {"Quit Leave"}, {}, {}},
  {"GatedLongHoldSlidOffSendsNothing", "Gated", "linux",
   "1 mouse down 640 360\n100 mouse move 100 100\n110 mouse move 640 360\n125 mouse up 640 360\n",
   {kQuitClick, kQuitClick}, {}, {}, {}},
  {"GatedEscapeOnlyShowsTheHint", "Gated", "linux", "1 key escape\n", {}, {"Quit showHoldHint"}, {}, {}},
  {"MobileIgnoresTheMouse", "Buttons", "android", "1 mouse down 352 360\n2 mouse up 352 360\n", {}, {}, {}, {}},
};
// clang-format on

void PrintTo(const Scenario& s, std::ostream* out) { *out << s.name; }

// The fixture holds no state, so rows share nothing and can run in any order or alone.
class DispatcherScenario : public ::testing::TestWithParam<Scenario> {};

TEST_P(DispatcherScenario, PlaysSendsAndWarnsAsExpected) {
  const Scenario& s = GetParam();
  RunResult run = runHeadless(
      {"--content", PLAYTREE_FIXTURES "/input_buttons", "--scene", s.scene, "--platform", s.platform}, s.script);
  // A failed run stops the row here, since its trace and dump would say nothing about the gesture.
  // The checks below are EXPECTs, so one run reports every list that differs.
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(oneShots(run.trace), s.sounds);
  EXPECT_EQ(messages(run.trace), s.messages);
  // Only entries of level "warning" are compared, so a row makes no statement about logged errors.
  EXPECT_EQ(logTexts(run.trace, "warning"), s.warnings);
  EXPECT_EQ(pressedButtons(run.dump), s.pressedAtEnd);
}

// The row's name becomes the end of the test's name. GoogleTest needs these names to be unique and
// made of letters, digits and underscores, so new rows must keep to that.
INSTANTIATE_TEST_SUITE_P(Gestures, DispatcherScenario, ::testing::ValuesIn(kScenarios), [](const auto& info) {
  return std::string(info.param.name);
});

}  // namespace
}  // namespace playtree::testing
