// The scene loader: paths and bare names, refused requests, and load errors that name the file,
// the object and the field and leave the current scene in place.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/components/collider2d.h"
#include "engine/components/sprite_renderer.h"
#include "tests/engine/recorder.h"
#include "tests/support/engine_harness.h"

namespace playtree::testing {
namespace {

// The smallest scene the loader accepts, for tests that care only where a file lies: one object
// that has a name, the one key an object can't do without, as the "no name" case below shows.
const char* kPlain = R"({"objects": [{"name": "Here"}]})";

TEST(SceneCatalog, OpensByPathOrByBareNameExactly) {
  // One file lies two folders deep and the other under a folder with spaces in its name, so each
  // can be asked for by its path below scenes/ and by its last part alone.
  TempContent content{
      {{"scenes/Ar/Menu1/ArSampleScene.json", kPlain}, {"scenes/Paint Book 2d/Scenes/Draw1.json", kPlain}}};
  SceneCatalog catalog(content.root());
  struct Case {
    const char* request;
    const char* path;  // nullptr: not found
  };
  // The first four requests pair a full path with a bare name and must give the same path, with
  // neither scenes/ nor .json in it. The others are near misses: another letter case, a trailing
  // space, the tail of a path, an extension left on, and an empty request. A match is exact or it
  // is none.
  for (Case c : {Case{"Ar/Menu1/ArSampleScene", "Ar/Menu1/ArSampleScene"},
                 Case{"ArSampleScene", "Ar/Menu1/ArSampleScene"},
                 Case{"Draw1", "Paint Book 2d/Scenes/Draw1"},
                 Case{"Paint Book 2d/Scenes/Draw1", "Paint Book 2d/Scenes/Draw1"},
                 Case{"arsamplescene", nullptr},
                 Case{"ArSampleScene ", nullptr},
                 Case{"Menu1/ArSampleScene", nullptr},
                 Case{"Ar/Menu1/ArSampleScene.json", nullptr},
                 Case{"", nullptr}}) {
    auto resolved = catalog.resolve(c.request);
    // The expected path is wrapped in an optional, so an empty result shows up as a failed
    // comparison instead of being dereferenced.
    if (c.path) EXPECT_EQ(resolved, std::optional<std::string>(c.path)) << c.request;
    else EXPECT_FALSE(resolved) << c.request;
  }
}

TEST(SceneCatalog, RefusesRequestsThatCouldLeaveTheContentRoot) {
  // A is opened first, so that each refused request has a running scene it must leave in place.
  TempContent content{{{"scenes/A.json", kPlain}}};
  // Taken from scenes/, "../Secret" leads to this real file. Its refusal therefore can't come from
  // the file merely being absent.
  content.write("Secret.json", kPlain);  // beside scenes/, outside it
  EngineHarness h(content.root());
  ASSERT_TRUE(h.open("A"));
  // The last two requests would lead back to the existing A if their dots were worked out, and are
  // refused all the same. The one with a zero byte is built with its length of 3: from a plain
  // literal the string would end at the zero, ask for "A" and succeed.
  for (const std::string& request : std::vector<std::string>{
           "../Secret", "/etc/passwd", "A\\..\\B", std::string("A\0B", 3), "scenes/../A", "../scenes/A"}) {
    // Emptied on each round, so the one entry counted below belongs to this request alone.
    h.clearTrace();
    h.engine().requestLoad(request);
    h.frame();
    auto logs = h.events("log");
    ASSERT_EQ(logs.size(), 1u) << request;
    // The request is quoted whole. The expected text is joined from std::string, which keeps the
    // zero byte, so a message cut short there would not match.
    EXPECT_EQ(logs[0]["text"], "scene not found: \"" + request + "\"");
    EXPECT_EQ(h.engine().scenePath(), "A");
  }
}

TEST(SceneCatalog, BareNamesThatClashAreAContentErrorAndOpenNothing) {
  // Same and same differ in letter case as well as in folder, and still clash: bare names are
  // compared for clashes without regard to case, though a request must match case exactly.
  TempContent content{{{"scenes/x/Same.json", kPlain}, {"scenes/y/same.json", kPlain}, {"scenes/Only.json", kPlain}}};
  SceneCatalog catalog(content.root());
  // Two files clash, but they make one problem together, not one each.
  ASSERT_EQ(catalog.problems().size(), 1u);
  EXPECT_NE(catalog.problems()[0].text.find("same bare name"), std::string::npos);
  // "Same" fits one file to the letter and is refused nonetheless, since its bare name is shared.
  // A clash costs only the short form: the full path still resolves, and so do names outside the
  // clash.
  EXPECT_FALSE(catalog.resolve("Same"));
  EXPECT_EQ(catalog.resolve("x/Same"), std::optional<std::string>("x/Same"));
  EXPECT_EQ(catalog.resolve("Only"), std::optional<std::string>("Only"));
}

// A link whose kind cannot be told (here one that leads to itself; the fuzz regressions hold one
// whose target is too long a name) is a problem naming its file, and the rest of the pack is there.
TEST(SceneCatalog, AFileThatCannotBeFollowedIsAProblemAndTheRestOpen) {
  TempContent content{{{"scenes/Only.json", kPlain}}};
  // The first argument is the link's target. Being relative, it is looked up from the link's own
  // folder, so Loop.json leads to itself.
  std::filesystem::create_symlink("Loop.json", content.root() / "scenes" / "Loop.json");
  SceneCatalog catalog(content.root());
  EXPECT_EQ(catalog.paths(), std::vector<std::string>{"Only"});
  ASSERT_EQ(catalog.problems().size(), 1u);
  const std::string problem = describe(catalog.problems()[0]);
  // rfind from position 0 that returns 0 means "starts with". The cause after the colon is left
  // unchecked and is printed if the start differs.
  EXPECT_EQ(problem.rfind("\"scenes/Loop.json\": cannot be read: ", 0), 0u) << problem;
  // The game's log names the file too.
  EngineHarness h(content.root());
  ASSERT_TRUE(h.open("Only"));
  auto logs = h.events("log");
  ASSERT_EQ(logs.size(), 1u);
  // Opening the good scene logs the catalog's problem once, worded just as describe gives it, and
  // adds nothing of its own.
  EXPECT_EQ(logs[0]["text"], problem);
}

TEST(SceneLoader, LoadErrorsNameTheFileTheObjectAndTheField) {
  struct Case {
    const char* what;
    const char* scene;
    // Compared with the start of the logged text only, so more detail may follow, for example
    // after "malformed JSON".
    const char* message;
  };
  // Each message names the innermost place at fault. In the dangling id case the component sits on
  // B, a child of A, and B is the one named.
  const Case cases[] = {
      {"malformed", R"({"objects": [ {"name": "A",  ]})", "load error in \"scenes/Bad.json\": malformed JSON"},
      {"no objects", R"({"things": []})", "load error in \"scenes/Bad.json\": expected {\"objects\": [...]}"},
      {"unknown type",
       R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
       "load error in \"scenes/Bad.json\": object \"A\", component \"Nope\": unknown component type"},
      {"unknown field",
       R"({"objects": [{"name": "A", "components": [{"type": "Camera", "zoom": 2}]}]})",
       "load error in \"scenes/Bad.json\": object \"A\", component \"Camera\", field \"zoom\": unknown field"},
      {"wrong type",
       R"({"objects": [{"name": "A", "components": [{"type": "Camera", "size": "big"}]}]})",
       "load error in \"scenes/Bad.json\": object \"A\", component \"Camera\", field \"size\": expected a number"},
      {"dangling id",
       R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Recorder", "watched": "ghost"}]}]}]})",
       "load error in \"scenes/Bad.json\": object \"B\", component \"Recorder\", field \"watched\": no object has the "
       "id \"ghost\""},
      {"name not a text",
       R"({"objects": [{"name": "A", "components": [{"type": "AnimationController", "param": 3}]}]})",
       "load error in \"scenes/Bad.json\": object \"A\", component \"AnimationController\", field \"param\": expected "
       "a text"},
      {"tag not a text",
       R"({"objects": [{"name": "A", "tag": ["T"]}]})",
       "load error in \"scenes/Bad.json\": object \"A\", field \"tag\": expected a text"},
      {"bad enum",
       R"({"objects": [{"name": "A", "components": [{"type": "Collider2D", "shape": "star"}]}]})",
       "load error in \"scenes/Bad.json\": object \"A\", component \"Collider2D\", field \"shape\": unknown value "
       "\"star\" (one of box, circle)"},
      {"unknown object key",
       R"({"objects": [{"name": "A", "colour": 1}]})",
       "load error in \"scenes/Bad.json\": object \"A\", field \"colour\": unknown field"},
      {"bad position",
       R"({"objects": [{"name": "A", "position": [1, "x", 0]}]})",
       "load error in \"scenes/Bad.json\": object \"A\", field \"position\": expected [x, y, z]"},
      {"no name",
       R"({"objects": [{"id": "a"}]})",
       "load error in \"scenes/Bad.json\": an object has no \"name\" text (id \"a\")"},
      {"twice the same id",
       R"({"objects": [{"id": "a", "name": "A"}, {"id": "a", "name": "B"}]})",
       "load error in \"scenes/Bad.json\": object \"B\", field \"id\": the id \"a\" is used twice"},
      {"reference size off screen space",
       R"({"objects": [{"name": "A", "referenceSize": [1280, 720]}]})",
       "load error in \"scenes/Bad.json\": object \"A\", field \"referenceSize\": only a screen-space object "
       "(\"space\": \"screen\") has one"},
      {"empty reference size",
       R"({"objects": [{"name": "A", "space": "screen", "referenceSize": [0, 720]}]})",
       "load error in \"scenes/Bad.json\": object \"A\", field \"referenceSize\": expected [width, height], both above "
       "0"},
      {"reference size of three",
       R"({"objects": [{"name": "A", "space": "screen", "referenceSize": [1, 2, 3]}]})",
       "load error in \"scenes/Bad.json\": object \"A\", field \"referenceSize\": expected [width, height], both above "
       "0"},
      {"binding to no type",
       R"({"objects": [{"name": "A", "components": [{"type": "Control", "onClick": [{"component": "Nope", "operation": "play"}]}]}]})",
       "load error in \"scenes/Bad.json\": object \"A\", component \"Control\", field \"onClick\": the binding "
       "\"Nope.play\" names no component type"},
  };
  for (const Case& c : cases) {
    // Fresh content for each case, with a sound scene beside the broken one, so that no case can
    // affect another.
    TempContent content{{{"scenes/Good.json", R"({"objects": [{"name": "Kept"}]})"}, {"scenes/Bad.json", c.scene}}};
    // addRecorder makes the Recorder type known to this engine. The dangling id case relies on it:
    // with the type unknown, the load would stop at "unknown component type" before its id was
    // looked at.
    EngineHarness h(content.root(), Platform::Linux, 1280, 720, 1, addRecorder);
    // The broken scene is tried twice: here with no scene open, where open must report failure and
    // leave the engine able to open Good, and then by a request while Good is running.
    EXPECT_FALSE(h.open("Bad")) << c.what;
    ASSERT_TRUE(h.open("Good"));
    // Drops what the two opens logged, so the count below sees the requested load alone.
    h.clearTrace();
    h.engine().requestLoad("Bad");
    h.frame();
    auto logs = h.events("log");
    ASSERT_EQ(logs.size(), 1u) << c.what;
    EXPECT_EQ(logs[0]["level"], "error");
    std::string text = logs[0]["text"];
    // A text shorter than the message is taken whole by substr and fails the comparison; it
    // doesn't throw.
    EXPECT_EQ(text.substr(0, std::string(c.message).size()), c.message) << c.what;
    // The current scene goes on, and nothing of the broken one is left behind.
    EXPECT_EQ(h.engine().scenePath(), "Good") << c.what;
    EXPECT_NE(h.find("Kept"), nullptr) << c.what;
    // Good has a single root, so a second one would be an object left over from the half-loaded
    // scene.
    EXPECT_EQ(h.engine().roots().size(), 1u) << c.what;
  }
}

TEST(SceneLoader, SetsEveryKindOfFieldAndNestsChildrenRelativeToTheirParent) {
  // The child is moved, scaled by its parent and inactive, and its collider gives its shape as a
  // number where other scenes use a word.
  TempContent content{{{"scenes/S.json", R"({"objects": [
    {"id": "p", "name": "Parent", "tag": "T", "position": [1, 2, 3], "scale": [2, 2, 1], "children": [
      {"id": "c", "name": "Child", "active": false, "position": [1, 1, 0],
       "components": [{"type": "SpriteRenderer", "sprite": {"path": "a.png", "rect": [1, 2, 3, 4]}, "color": [1, 0, 0, 0.5], "order": 3},
                      {"type": "Collider2D", "shape": 1, "radius": 2}]}]}
  ]})"}}};
  EngineHarness h(content.root());
  ASSERT_TRUE(h.open("S"));
  Object* parent = h.find("Parent");
  ASSERT_NE(parent, nullptr);
  Object* child = parent->firstChild().get();
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(parent->tag.text(), "T");
  EXPECT_FALSE(child->activeSelf());
  // The parent's scale applies to the child's position before the parent's own is added: (1 + 2*1,
  // 2 + 2*1, 3 + 1*0) is (3, 4, 3).
  EXPECT_EQ(child->worldPosition(), (Vec3{3, 4, 3}));
  EXPECT_EQ(child->worldScale(), (Vec3{2, 2, 1}));
  auto* sprite = child->get<SpriteRenderer>();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->sprite.path, "a.png");
  EXPECT_EQ(sprite->sprite.rect, (Sprite::Rect{1, 2, 3, 4}));
  EXPECT_EQ(sprite->color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(sprite->order, 3);
  // An enum may be given by its place in the list counted from 0: of box and circle, 1 is circle.
  EXPECT_EQ(child->get<Collider2D>()->shape, Collider2D::Shape::Circle);
  child->setWorldPosition({0, 0, 0});
  // The way back from world to local: (0 - 1) / 2, (0 - 2) / 2 and (0 - 3) / 1. The halves are
  // exact in a float, so plain equality holds.
  EXPECT_EQ(child->localPosition(), (Vec3{-0.5f, -1, -3}));
}

// Every wrong binding of a file is named, one a line, so a check of a pack reports them all: those
// naming no type keep the scene from loading, those their target cannot serve are warnings.
TEST(SceneLoader, EveryWrongBindingOfAFileIsNamed) {
  // Of the four bindings one is sound, one asks AudioPlayer for an operation it lacks, and two
  // name unknown types. The loader must go on past the first unknown type to find the second.
  TempContent content{{{"scenes/Bad.json", R"({"objects": [{"name": "A", "components": [{"type": "AudioPlayer"},
    {"type": "Control", "onClick": [{"component": "AudioPlayer", "operation": "dance"}, {"component": "AudioPlayer", "operation": "play"},
                                    {"component": "Ghost", "operation": "play"}, {"component": "Spook", "operation": "play"}]}]}]})"}}};
  EngineHarness h(content.root());
  EXPECT_FALSE(h.open("Bad"));
  auto logs = h.events("log");
  // Both errors arrive in one log entry, a line each in the order of the file, and each line
  // repeats the full prefix. The wrong operation is not among them.
  ASSERT_EQ(logs.size(), 1u);
  const std::string prefix =
      "load error in \"scenes/Bad.json\": object \"A\", component \"Control\", field \"onClick\": ";
  EXPECT_EQ(logs[0]["text"],
            prefix + "the binding \"Ghost.play\" names no component type\n" + prefix +
                "the binding \"Spook.play\" names no component type");
  // Inspecting hands the warnings back to the caller, even for a scene that can't be opened. The
  // callback has nothing to do here.
  SceneLoad load = h.engine().inspectScene("Bad", [](const std::vector<ObjectRef>&) {});
  ASSERT_EQ(load.warnings.size(), 1u);
  EXPECT_EQ(describe(load.warnings[0]),
            "\"scenes/Bad.json\": object \"A\", component \"Control\", field \"onClick\": the binding "
            "\"AudioPlayer.dance\": AudioPlayer has no such operation");
}

// A binding its target cannot serve leaves the scene to open with one warning naming it, and does
// nothing when its control is tapped; the other bindings of the same control still act.
TEST(SceneLoader, ABindingItsTargetCannotServeIsAWarningAndDoesNothing) {
  struct Case {
    const char* what;
    const char* binding;
    const char* warning;
  };
  // A binding without "object" looks for the component on its control's own object. One with
  // "object" finds its target by id, "bare", while the warning gives the object's name, "Bare".
  const Case cases[] = {
      {"an operation its type lacks",
       R"({"component": "AudioPlayer", "operation": "dance"})",
       "the binding \"AudioPlayer.dance\": AudioPlayer has no such operation"},
      {"a type its object does not carry",
       R"({"object": "bare", "component": "AudioPlayer", "operation": "play"})",
       "the binding \"AudioPlayer.play\": \"Bare\" carries no AudioPlayer"},
  };
  for (const Case& c : cases) {
    // The binding under test comes first and a sound one second, so the tap also shows that a dead
    // binding doesn't stop those after it. Tile has no position and so lies at the origin, where
    // the camera looks.
    const std::string scene = std::string(R"({"objects": [
      {"id": "cam", "name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "size": 5}]},
      {"id": "bare", "name": "Bare"},
      {"name": "Tile", "components": [{"type": "Collider2D", "size": [2, 2]}, {"type": "AudioPlayer"},
        {"type": "Control", "onClick": [)") +
                              c.binding + R"(, {"component": "AudioPlayer", "operation": "play"}]}]}]})";
    TempContent content{{{"scenes/Tiles.json", scene}}};
    EngineHarness h(content.root());
    ASSERT_TRUE(h.open("Tiles")) << c.what;
    auto logs = h.events("log");
    // Exactly one entry: the sound binding of the same control gives no warning.
    ASSERT_EQ(logs.size(), 1u) << c.what;
    EXPECT_EQ(logs[0]["level"], "warning") << c.what;
    EXPECT_EQ(logs[0]["text"],
              std::string("load warning in \"scenes/Tiles.json\": object \"Tile\", component \"Control\", field "
                          "\"onClick\": ") +
                  c.warning)
        << c.what;
    // The warning from opening must go, or the check for an empty log after the tap would fail on
    // it.
    h.clearTrace();
    // The middle of a 1280x720 screen, over Tile's 2x2 collider. Press and release at the same
    // point make the tap.
    h.mouseDown(640, 360);
    h.mouseUp(640, 360);
    EXPECT_TRUE(h.events("log").empty()) << c.what;
    const auto messages = h.events("message");
    // One message, from the sound binding. In the second case the dead binding also asks for
    // "play", so the count, more than the name, shows that it did nothing.
    ASSERT_EQ(messages.size(), 1u) << c.what;
    EXPECT_EQ(messages[0]["name"], "play") << c.what;
  }
}

}  // namespace
}  // namespace playtree::testing
