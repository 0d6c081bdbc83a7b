// Scenes that lack what the dispatcher counts on: no camera, a target or button that is gone, a
// button without a sprite renderer, a nameless button; and the Events component it attaches.
#include <gtest/gtest.h>

#include "engine/core/trace_json.h"
#include "engine/register_engine_types.h"
#include "input/button.h"
#include "input/inputs_handler.h"
#include "input/register_types.h"
#include "tests/input/harness_script.h"
#include "tests/input/receiver.h"
#include "tests/input/trace_digest.h"

namespace playtree::testing {
namespace {

// Scenes without an entry for this object are the ones that test a missing camera.
const char* kCamera =
    R"({ "id": "cam", "name": "Main Camera", "position": [0, 0, -10], "components": [ { "type": "Camera" } ] })";

// A 2x2 button at the screen centre (640, 360) of a 1280x720 screen.
std::string button(const std::string& name, const std::string& extra = "") {
  // The extra text is spliced into the Button component right after its last field, so it must
  // begin with a comma, as in , "normalIcon": "a.png". The id is always "b", whatever the name.
  return R"({ "id": "b", "name": ")" + name + R"(", "components": [ { "type": "Collider2D", "size": [2, 2] },
      { "type": "Button", "message": "OpenGarden", "clickReleaseSFx": "sounds/click.wav")" +
         extra + " } ] }";
}

std::string scene(std::initializer_list<std::string> objects) {
  std::string text = R"({"objects": [)";
  // Only before the first object does the text end in '[', so each later one gets a comma in
  // front: two objects A and B give [A,B], and an empty list gives [].
  for (const std::string& o : objects) text += (text.back() == '[' ? "" : ",") + o;
  return text + "]}";
}

// Content whose scene "S" holds these objects, beside the click sound the buttons play.
std::map<std::string, std::string> sceneWithClick(std::initializer_list<std::string> objects) {
  // Four bytes are enough here, because the tests read the traced one-shot and not the sound
  // itself.
  return {{"scenes/S.json", scene(objects)}, {"assets/sounds/click.wav", "RIFF"}};
}

// Names neither a camera nor an eventOb. With kCamera in the scene its messages go to Main Camera,
// as the test of the bare button expects.
const std::string kDispatcher =
    R"({ "id": "d", "name": "Dispatcher", "components": [ { "type": "InputsHandler", "escapeEventName": "GoBack" } ] })";
// The leading numbers are frames counted from the start of each play call, so a later call begins
// at 1 again.
const std::string kTouchTap = "1 touch began 640 360\n2 touch ended 640 360\n";

// Dereferences both lookups unchecked: the object must still exist and carry a Button.
input::Button& buttonOf(Harness& h, const std::string& name) { return *h.find(name)->get<input::Button>(); }

TEST(Robustness, WithoutACameraThePointerFindsNothingAndTheSceneSaysWhy) {
  TempContent content{sceneWithClick({kDispatcher, button("Lonely")})};
  for (Platform platform : {Platform::Android, Platform::Linux}) {
    Harness h(content.root(), platform);
    ASSERT_TRUE(h.open("S"));
    // One script holds a touch, a mouse click and Escape, so the same lines serve both platforms.
    play(h, kTouchTap + "3 mouse down 640 360\n4 mouse up 640 360\n5 key escape\n", 6);
    EXPECT_TRUE(oneShots(h.trace()).empty());
    // The list is compared whole: the missing camera is reported once despite several pointer
    // events, Escape still tries to send GoBack, and no OpenGarden error appears because the
    // button was never clicked.
    EXPECT_EQ(logTexts(h.trace(), "error"),
              (Texts{"\"scenes/S.json\": object \"Dispatcher\", component \"InputsHandler\", field \"cam\": no camera "
                     "(set one or add a main camera); the pointer will find nothing",
                     "message \"GoBack\" has no receiver: its target is gone"}));
  }
}

TEST(Robustness, ACameraGoneMidPressLeavesThePointerOverNothing) {
  TempContent content{sceneWithClick({kCamera, kDispatcher, button("Play")})};
  Harness h(content.root(), Platform::Android);
  ASSERT_TRUE(h.open("S"));
  play(h, "1 touch began 640 360\n", 1);
  // Without a press that landed, the checks after the camera is gone would pass for the wrong
  // reason.
  ASSERT_TRUE(buttonOf(h, "Play").isBegan);
  h.engine().destroy(h.find("Main Camera")->self());
  // The destroy takes effect at the end of the first of these frames, so the touch ends in a frame
  // without a camera. The point (640, 361) is still on the button, so only the lost camera can
  // explain why no message is sent.
  play(h, "1 touch moved 640 361\n2 touch ended 640 361\n", 2);
  EXPECT_FALSE(buttonOf(h, "Play").isBegan);
  EXPECT_TRUE(messages(h.trace()).empty());
}

TEST(Robustness, ATargetGoneIsReportedByTheEngineAndTheButtonStillReleases) {
  const std::string dispatcher =
      R"({ "id": "d", "name": "Dispatcher", "components": [ { "type": "InputsHandler", "eventOb": "m" } ] })";
  TempContent content{sceneWithClick({kCamera, R"({ "id": "m", "name": "Mailbox" })", dispatcher, button("Play")})};
  Harness h(content.root(), Platform::Android);
  ASSERT_TRUE(h.open("S"));
  // The mailbox is gone by the end of frame 1, before the touch ends in frame 2 and the message is
  // sent.
  h.engine().destroy(h.find("Mailbox")->self());
  play(h, kTouchTap, 3);
  EXPECT_FALSE(buttonOf(h, "Play").isBegan);
  EXPECT_EQ(logTexts(h.trace(), "error"), Texts{"message \"OpenGarden\" has no receiver: its target is gone"});
}

TEST(Robustness, AButtonWithoutASpriteRendererStillClicksAndSends) {
  // The button has icons to swap but nothing to draw them on, which must not stop the click sound
  // or the message.
  TempContent content{
      sceneWithClick({kCamera, kDispatcher, button("Bare", R"(, "normalIcon": "a.png", "hoverIcon": "b.png")")})};
  Harness h(content.root(), Platform::Linux);
  ASSERT_TRUE(h.open("S"));
  play(h, "1 tap Bare\n", 3);
  EXPECT_EQ(oneShots(h.trace()), Texts{"Bare sounds/click.wav"});
  EXPECT_EQ(messages(h.trace()), Texts{"Main Camera OpenGarden"});
  EXPECT_FALSE(buttonOf(h, "Bare").spriteRendererComp);
}

TEST(Robustness, AButtonGoneWhilePressedIsNeitherReleasedNorWarnedAbout) {
  TempContent content{sceneWithClick({kCamera, kDispatcher, button("Play")})};
  Harness h(content.root(), Platform::Android);
  ASSERT_TRUE(h.open("S"));
  play(h, "1 touch began 640 360\n", 1);
  // The order matters: press, destroy, one frame to carry the destroy out, and only then the
  // release, which finds its button gone.
  h.engine().destroy(h.find("Play")->self());
  h.frame();  // the destroy is applied at the end of this frame, the touch held still
  play(h, "1 touch ended 640 360\n", 1);
  EXPECT_TRUE(messages(h.trace()).empty());
  EXPECT_TRUE(logTexts(h.trace(), "warning").empty());
}

// Nothing under the pointer has no name to match, so a nameless button is pressed only through
// an object under the pointer that is nameless too.
TEST(Robustness, PointingAtNothingNeverPressesANamelessButton) {
  // At 72 pixels a unit, x = 4 puts the centre at 640 + 4 * 72 = 928 and the edges at 856 and
  // 1000, so the points 640 and 650 both miss the button.
  const std::string nameless = R"({ "id": "n", "name": "", "position": [4, 0, 0], "components": [
      { "type": "Collider2D", "size": [2, 2] }, { "type": "Button", "message": "OpenGarden" } ] })";
  TempContent content{{{"scenes/S.json", scene({kCamera, kDispatcher, nameless})}}};
  struct Case {
    Platform platform;
    const char* script;
    bool pressed;
  } cases[] = {
      {Platform::Linux, "1 mouse move 640 360\n2 mouse down 640 360\n3 mouse move 650 360\n", false},
      {Platform::Android, "1 touch began 640 360\n2 touch moved 650 360\n", false},
      {Platform::Android, "1 touch began 640 360\n2 touch moved 928 360\n", true},  // 928: over the button
  };
  // In the last case the touch starts over nothing and slides onto the button. Both names are then
  // empty and match, so it counts as pressed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Harness h(content.root(), c.platform);
    ASSERT_TRUE(h.open("S"));
    play(h, c.script, 3);
    // The button has no name to find it by, so it is taken as the last root, which is its place in
    // the scene.
    EXPECT_EQ(h.engine().roots().back()->get<input::Button>()->isBegan, c.pressed);
  }
}

TEST(EventsComponent, IsAttachedToTheDispatchersObjectOnlyWhenItHasNone) {
  const std::string placed =
      R"({ "id": "d", "name": "Dispatcher", "components": [ { "type": "InputsHandler" }, { "type": "Events" } ] })";
  TempContent content{
      {{"scenes/Bare.json", scene({kCamera, kDispatcher})}, {"scenes/Placed.json", scene({kCamera, placed})}}};
  for (const char* sceneName : {"Bare", "Placed"}) {
    SCOPED_TRACE(sceneName);
    Harness h(content.root(), Platform::Android, 1280, 720, 1, addTestReceivers);
    ASSERT_TRUE(h.open(sceneName));
    h.frame();
    const TypeInfo& events = *h.engine().types().find("Events");
    // Adds one for each component whose type is the very same TypeInfo object, so a second Events
    // beside the placed one would give 2.
    int count = 0;
    for (auto& c : h.find("Dispatcher")->components()) count += &c->type() == &events;
    EXPECT_EQ(count, 1);
  }
}

// A build without the navigation types: nothing to attach, and nothing said about it.
TEST(EventsComponent, WithoutTheTypeNothingIsAttachedOrLogged) {
  TempContent content{{{"scenes/S.json", scene({kCamera, kDispatcher})}}};
  TypeRegistry types;
  registerEngineTypes(types);
  // Only the engine and input types are registered, which leaves this registry without Events.
  input::registerInputTypes(types);
  Trace trace;
  std::vector<nlohmann::json> lines;
  trace.addSink([&](const TraceLine& line) { lines.push_back(traceJson(line)); });
  SilentAudio audio;
  Engine engine(types, EngineConfig{content.root(), Platform::Android}, audio, trace);
  ASSERT_TRUE(engine.openStartScene("S"));
  engine.frame(1.0f / 60, {});
  // Roots keep the scene's order: the camera is 0 and the dispatcher 1.
  Object* dispatcher = engine.roots()[1].get();
  // The one component is the InputsHandler from the scene.
  EXPECT_EQ(dispatcher->components().size(), 1u);
  EXPECT_TRUE(select(lines, "log").empty());
}

// The click is a one-shot at the world origin at full volume, wherever the button stands.
TEST(ClickSound, IsAOneShotAtTheOriginAtFullVolume) {
  struct Shot {
    std::string file;
    Vec3 at;
    float volume;
  };
  // Keeps the arguments of each one-shot, since the position and volume are what this test
  // compares; other playback is ignored.
  struct RecordingAudio final : AudioBackend {
    std::vector<Shot> shots;
    void play(const PlayRequest&) override {}
    void stop(const void*) override {}
    void oneShot(const std::string& clipPath, Vec3 at, float volume) override {
      shots.push_back({clipPath, at, volume});
    }
  } audio;
  TypeRegistry types;
  registerEngineTypes(types);
  input::registerInputTypes(types);
  Trace trace;
  Engine engine(types, EngineConfig{PLAYTREE_FIXTURES "/input_buttons", Platform::Android}, audio, trace);
  ASSERT_TRUE(engine.openStartScene("Buttons"));
  RawInput touch;
  touch.touchEvent = true;
  touch.touchPhase = TouchPhase::Began;
  touch.touchPosition = {352, 360};  // the Play button, 4 units left of the origin
  // A single frame with the touch beginning is enough: the click is expected on the press, before
  // any release.
  engine.frame(1.0f / 60, touch);
  ASSERT_EQ(audio.shots.size(), 1u);
  // The content root stands in front of the clip's path, so only the end is compared.
  EXPECT_TRUE(audio.shots[0].file.ends_with("/assets/sounds/click.wav"));
  // The button stands at x = -4, so a click played at the button's own position would fail here.
  EXPECT_EQ(audio.shots[0].at, (Vec3{0, 0, 0}));
  EXPECT_EQ(audio.shots[0].volume, 1.0f);
}

}  // namespace
}  // namespace playtree::testing
