// Bad input as an unlucky or hostile user gives it: broken scene files, numbers out of range,
// shapes that are not finite, paths that lead out of the content root, options and files that
// cannot be used, text that is not UTF-8. Each is a named error and the game keeps its footing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/headless_drawing.h"
#include "engine/components/collider2d.h"
#include "session/game_session.h"
#include "session/options.h"
#include "tests/engine/recorder.h"
#include "tests/support/harness.h"

namespace playtree::testing {
namespace {

namespace fs = std::filesystem;

// Stands first in every scene built by scene(). In the 1280 by 720 window the pixel (640, 360)
// looks at the world origin, which the pointerHit checks below count on.
const std::string kCamera =
    R"({"name": "Cam", "position": [0, 0, -10], "components": [{"type": "Camera", "size": 5}]})";

// The text of `objects` is spliced in unchecked, so broken JSON and numbers out of range reach the
// loader as written. It may hold several objects parted by commas, but it must not be empty: the
// comma after the camera would then have nothing behind it.
std::string scene(const std::string& objects) { return R"({"objects": [)" + kCamera + ", " + objects + "]}"; }

// Every log text of the trace, joined, for matching.
std::string logText(const Harness& h) {
  // The newline after each text keeps the end of one entry and the start of the next from forming
  // a match that neither holds.
  std::string all;
  for (const auto& e : h.events("log")) all += e["text"].get<std::string>() + "\n";
  return all;
}

// The opening and closing halves grow in step, so the brackets balance at any depth. nested(1)
// gives {"name": "N", "children": [{"name": "Leaf"}]}. Each step adds two levels, an object and a
// list, so 600 steps make 1200 levels, past the limit of 1024.
std::string nested(int depth) {
  std::string open, close;
  for (int i = 0; i < depth; ++i) {
    open += R"({"name": "N", "children": [)";
    close += "]}";
  }
  return open + R"({"name": "Leaf"})" + close;
}

TEST(BadSceneFiles, AreLoadErrorsNamingWhatIsWrong) {
  struct Case {
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {scene(R"({"name": "Far", "position": [1e309, 0, 0]})"), R"(field "position": the number 1e309 is out of range)"},
      {scene(R"({"name": "Far", "position": [-1e400, 0, 0]})"),
       R"(field "position": the number -1e400 is out of range)"},
      {scene(R"({"name": "Big", "components": [{"type": "SpriteRenderer", "order": 123456789012345678901234567890}]})"),
       R"(field "order": the number 123456789012345678901234567890 is out of range)"},
      {scene(R"({"name": "Big", "components": [{"type": "SpriteRenderer", "order": 3000000000}]})"),
       R"(object "Big", component "SpriteRenderer", field "order": integer out of range)"},
      {scene(R"({"name": "Wide", "components": [{"type": "Camera", "size": 1e39}]})"),
       R"(object "Wide", component "Camera", field "size": a number beyond the range of a float)"},
      {scene(R"({"name": "Wide", "components": [{"type": "Collider2D", "size": [1, 1e300]}]})"),
       R"(object "Wide", component "Collider2D", field "size": a number beyond the range of a float)"},
      {scene(R"({"name": "Far", "position": [10000000000, 0, 0]})"),
       R"(object "Far", field "position": a number beyond 1000000000)"},
      {scene(R"({"name": "Huge", "scale": [1, 2e9, 1]})"),
       R"(object "Huge", field "scale": a number beyond 1000000000)"},
      {scene(
           R"({"name": "Cut", "components": [{"type": "SpriteRenderer", "sprite": {"path": "a.png", "rect": [0, 0, 1e20, 1]}}]})"),
       R"(field "sprite": "rect": a number beyond the range of a pixel)"},
      {scene(nested(600)), "objects and lists nest deeper than 1024 levels"},
      {"{\"objects\": [{\"name\": \"Bad\xff\xfe\"}]}", "malformed JSON: line 1: "},
      {"{\"objects\": [\n{\"name\": \"A\"},\n{\"name\": \"B\" \"tag\": 1}]}", "malformed JSON: line 3: "},
  };
  for (const Case& c : cases) {
    // Each case has its own content folder and harness, so a message logged for one case cannot
    // satisfy the next.
    TempContent content({{"scenes/S.json", c.text}});
    Harness h(content.root());
    EXPECT_FALSE(h.open("S")) << c.error;
    EXPECT_NE(logText(h).find(c.error), std::string::npos) << "wanted: " << c.error << "\ngot: " << logText(h);
    // The camera is valid and comes before the faulty object in every case that gets as far as
    // reading objects, so empty roots show that a failed load also drops what was good.
    EXPECT_TRUE(h.engine().roots().empty()) << c.error;
  }
}

// A parent chain that multiplies past what a float holds, or places past where Box2D works.
TEST(NonFiniteShapes, LeaveTheColliderOutWithOneErrorAndTheSceneRuns) {
  // Every number sits exactly on the limit of 1000000000, not beyond it, so the loader accepts the
  // scene. Only the product down the chain is extreme: four scales of 1e9 make 1e36 along each
  // axis for "Deep".
  const std::string chain = R"({"name": "P1", "scale": [1e9, 1e9, 1], "children": [
      {"name": "P2", "scale": [1e9, 1e9, 1], "children": [
        {"name": "P3", "scale": [1e9, 1e9, 1], "children": [
          {"name": "P4", "scale": [1e9, 1e9, 1], "children": [
            {"name": "Deep", "position": [1, 1, 0], "components": [{"type": "Collider2D"}, {"type": "SpriteRenderer"}]}]}]}]}]})";
  // Here the position grows instead: the child's x of 1e9 is multiplied by the parent's scale of
  // 1e9, which puts "Away" near 1e18. Its collider is a circle, so both shapes are covered.
  const std::string far = R"({"name": "P", "position": [1e9, 0, 0], "scale": [1e9, 1, 1], "children": [
      {"name": "Away", "position": [1e9, 0, 0], "components": [{"type": "Collider2D", "shape": "circle"}]}]})";
  for (const auto& [objects, name] : {std::pair{chain, std::string("Deep")}, std::pair{far, std::string("Away")}}) {
    TempContent content({{"scenes/S.json", scene(objects)}});
    Harness h(content.root());
    ASSERT_TRUE(h.open("S")) << name;
    for (int i = 0; i < 3; ++i) {
      h.mouseDown(640, 360);
      h.mouseUp(640, 360);
      // Moving the object in each round gives the collider a fresh chance to be reported. The
      // checks below want one error for all three rounds.
      h.find(name)->setLocalPosition({2, 2, 0});
    }
    EXPECT_FALSE(h.engine().pointerHit({640, 360})) << name;
    std::string expected = "object \"" + name + "\", component \"Collider2D\": left out";
    std::string log = logText(h);
    EXPECT_NE(log.find(expected), std::string::npos) << log;
    // The first and the last match are the same when the text occurs once. They are also equal
    // when it does not occur at all (both npos), so the check above is needed as well.
    EXPECT_EQ(log.find(expected), log.rfind(expected)) << "named once: " << log;
  }
}

// Hundreds of colliders on one object, moved every frame: each move only marks the object.
TEST(ManyComponents, OneObjectWithHundredsOfCollidersMovesAndAnswersQueries) {
  // The separator goes in front of each collider but the first, which keeps the list valid JSON
  // without a trailing comma.
  std::string colliders;
  for (int i = 0; i < 500; ++i)
    colliders += std::string(i ? ", " : "") + R"({"type": "Collider2D", "size": [0.5, 0.5]})";
  TempContent content({{"scenes/S.json", scene(R"({"name": "Crowd", "components": [)" + colliders + "]}")}});
  Harness h(content.root());
  ASSERT_TRUE(h.open("S"));
  Object* crowd = h.find("Crowd");
  for (int i = 0; i < 20; ++i) {
    // The position alternates between 0 and 1, so each frame brings a real change and the query
    // after it has to cope with a move just made. The answers are dropped here; only those after
    // the loop are checked.
    crowd->setLocalPosition({i % 2 ? 1.0f : 0.0f, 0, 0});
    h.frame();
    (void)h.engine().pointerHit({640, 360});
  }
  // No frame runs between these moves and the queries, so pointerHit must work from the new
  // position at once. At x = 0 the boxes span -0.25 to 0.25 and cover the centre; at x = 3 they
  // span 2.75 to 3.25 and miss it.
  crowd->setLocalPosition({0, 0, 0});
  EXPECT_EQ(h.engine().pointerHit({640, 360}).get(), crowd);
  crowd->setLocalPosition({3, 0, 0});
  EXPECT_FALSE(h.engine().pointerHit({640, 360}));
}

TEST(ContentPaths, LinksOutOfTheRootAreRefusedLikeDotDot) {
  // The scene outside is well formed and would load, so only its place can be the reason for
  // refusing it.
  TempContent outside({{"scenes/Secret.json", scene(R"({"name": "Secret"})")}, {"assets/far.png", "not read"}});
  // "Up..Down" is an ordinary file inside the root and is refused all the same: two dots anywhere
  // in a scene name are enough, even when they are not a path step of their own.
  TempContent content(
      {{"scenes/Start.json", scene(R"({"name": "Pic", "components": [{"type": "SpriteRenderer", "sprite": "link.png"}]},
                                                     {"name": "Up", "components": [{"type": "SpriteRenderer", "sprite": "../up.png"}]})")},
       {"scenes/Up..Down.json", scene(R"({"name": "Dots"})")},
       {"scenes/Inner/Real.json", scene(R"({"name": "Real"})")}});
  // The scene files above do not need an assets folder, and create_symlink makes no missing parent
  // folders, so it has to exist before link.png is placed in it.
  fs::create_directories(content.root() / "assets");
  fs::create_symlink(outside.root() / "scenes/Secret.json", content.root() / "scenes/Secret.json");
  fs::create_symlink(content.root() / "scenes/Inner/Real.json", content.root() / "scenes/Alias.json");
  fs::create_symlink(outside.root() / "assets/far.png", content.root() / "assets/link.png");
  // With this link the last part of "Linked/Secret" is a plain file and a folder on the way leads
  // outside, so checking only the final file for being a link would miss it.
  fs::create_directory_symlink(outside.root() / "scenes", content.root() / "scenes/Linked");
  Harness h(content.root());
  for (const char* refused : {"Secret", "Linked/Secret", "Up..Down", "../Start", "Inner/../Start"}) {
    // The trace is emptied for each name, so the message must come from this attempt. All the
    // refusals read like a scene that is not there.
    h.clearTrace();
    EXPECT_FALSE(h.open(refused)) << refused;
    EXPECT_NE(logText(h).find("scene not found: \"" + std::string(refused) + "\""), std::string::npos) << refused;
  }
  EXPECT_TRUE(h.open("Alias")) << "a link that stays inside the root is followed";
  ASSERT_TRUE(h.open("Start"));
  // An asset that leads outside resolves to an empty path, whether by a link or by "..". The scene
  // itself still opens; only the pictures are refused.
  EXPECT_EQ(h.engine().assetFile("link.png"), "");
  EXPECT_EQ(h.engine().assetFile("../up.png"), "");
  std::string log = logText(h);
  EXPECT_NE(log.find(R"("scenes/Start.json": the asset "link.png" leads outside the content folder)"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find(R"("scenes/Start.json": the asset "../up.png" leads outside the content folder)"),
            std::string::npos)
      << log;
}

// What a run drawing scene S of the pack to a screenshot logged, a line each; the run goes on.
std::string drawnSceneLog(const TempContent& content) {
  fs::path shot = content.root() / "shot.png";
  auto run = runHeadless(
      {"--content", content.root().string(), "--scene", "S", "--frames", "1", "--screenshot", shot.string()});
  // This has to be EXPECT: the fatal ASSERT macros return without a value and so do not compile in
  // a function that returns a string.
  EXPECT_EQ(run.status, 0);
  std::string log;
  for (const auto& e : select(run.trace, "log")) log += e["text"].get<std::string>() + "\n";
  return log;
}

TEST(ContentPaths, PicturesThatCannotBeDecodedSaySoAndMissingOnesAreNotFound) {
  TempContent content({{"scenes/S.json",
                        scene(R"({"name": "Broken", "components": [{"type": "SpriteRenderer", "sprite": "broken.png"}]},
                                               {"name": "Gone", "components": [{"type": "SpriteRenderer", "sprite": "gone.png"}]})")},
                       {"assets/broken.png", "this is no picture"}});
  const std::string log = drawnSceneLog(content);
  // The match stops at the colon, so the decoder's own wording, which follows it, can change
  // freely.
  EXPECT_NE(log.find(R"("scenes/S.json": the asset "broken.png" cannot be used: )"), std::string::npos) << log;
  EXPECT_NE(log.find(R"("scenes/S.json": the asset "gone.png" does not exist)"), std::string::npos) << log;
}

// A Text whose font file is missing is named as every content problem is: the scene, the object,
// the component; its text is drawn as boxes.
TEST(ContentPaths, TextsThatCannotBeDrawnNameTheirObject) {
  TempContent content(
      {{"scenes/S.json",
        scene(R"({"name": "Label", "components": [{"type": "Text", "text": "hi", "font": "gone.ttf"}]})")}});
  const std::string log = drawnSceneLog(content);
  EXPECT_NE(log.find(R"("scenes/S.json": object "Label", component "Text": font file not found: )"), std::string::npos)
      << log;
}

// The runner in-process with exactly these options: the exit status and what went to stderr.
std::pair<int, std::string> run(const std::vector<std::string>& args) {
  std::string error;
  auto options = app::parseOptions(args, error);
  // Options that do not parse give status 2 with the parser's message in place of stderr text, so
  // callers can check both kinds of failure in the same way.
  if (!options) return {2, error};
  ::testing::internal::CaptureStderr();
  // The run has to end before the captured text is fetched, because fetching it also ends the
  // capture. GoogleTest allows only one capture of stderr at a time.
  int status = app::runHeadlessDrawing(*options);
  return {status, ::testing::internal::GetCapturedStderr()};
}

TEST(RunnerFiles, ThatCannotBeReadOrWrittenCompletelyFailTheRunNamingThePath) {
  TempContent content({{"scenes/S.json", scene(R"({"name": "A"})")}});
  const std::string root = content.root().string();
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;
  };
  // On Linux /dev/full opens normally and fails when data is written, so those cases need the
  // result of writing to be checked, not just that of opening. A path under /nonexistent fails at
  // opening. An input script that cannot be read, here a folder, counts as bad usage with status
  // 2; the others end with 1.
  const Case cases[] = {
      {{"--content", "/nonexistent/pack"}, 1, "\"/nonexistent/pack\""},
      {{"--content", root, "--input", root}, 2, "\"" + root + "\""},
      {{"--content", root, "--trace", "/dev/full"}, 1, "the trace \"/dev/full\""},
      {{"--content", root, "--dump", "/dev/full"}, 1, "the dump \"/dev/full\""},
      {{"--content", root, "--screenshot", "/dev/full"}, 1, "screenshot \"/dev/full\""},
      {{"--content", root, "--dump", "/nonexistent/dump.json"}, 1, "the dump \"/nonexistent/dump.json\""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--headless", "--scene", "S", "--frames", "2"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto [status, stderrText] = run(args);
    EXPECT_EQ(status, c.status) << c.message;
    EXPECT_NE(stderrText.find(c.message), std::string::npos) << c.message << "\ngot: " << stderrText;
  }
}

// accept returns false where parse would throw, and it also rejects strings that are not valid
// UTF-8, so this one call checks syntax and encoding.
bool isValidUtf8Json(const std::string& text) { return nlohmann::json::accept(text); }

TEST(NotUtf8, TracesAndDumpsStayValidUtf8) {
  // A scene file name and a script's object name with bytes that are not UTF-8.
  TempContent content({{"scenes/Caf\xe9.json", scene(R"({"name": "A"})")}});
  fs::path dir = content.root();
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before the run reads it. No object has the tapped name, which makes the run log a message
  // quoting its bytes.
  std::ofstream(dir / "input.txt") << "1 tap Bad\xff\xfe name\n";
  auto [status, stderrText] = run({"--headless",
                                   "--content",
                                   dir.string(),
                                   "--scene",
                                   "Caf\xe9",
                                   "--input",
                                   (dir / "input.txt").string(),
                                   "--trace",
                                   (dir / "trace.jsonl").string(),
                                   "--dump",
                                   (dir / "dump.json").string()});
  EXPECT_EQ(status, 0) << stderrText;
  std::ifstream trace(dir / "trace.jsonl");
  int lines = 0;
  bool replaced = false;
  for (std::string line; std::getline(trace, line); ++lines) {
    EXPECT_TRUE(isValidUtf8Json(line)) << line;
    // One line with the replacement character is enough. It shows that the bad bytes were
    // replaced, where merely dropping them would also have left valid JSON.
    replaced |= line.find("\xef\xbf\xbd") != std::string::npos;  // U+FFFD
  }
  // Without this an empty or missing trace would pass, since the loop above would check nothing.
  EXPECT_GT(lines, 0);
  EXPECT_TRUE(replaced);
  std::ifstream dump(dir / "dump.json");
  // The extra parentheses around the first argument keep this from being read as the declaration
  // of a function.
  std::string dumped((std::istreambuf_iterator<char>(dump)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(isValidUtf8Json(dumped)) << dumped;
}

TEST(ScriptedInput, StaysInChargeWhileTheRealMouseMovesOverTheWindow) {
  TempContent content(
      {{"scenes/S.json", scene(R"({"name": "A"})")}, {"input.txt", "1 mouse move 100 120\n3 mouse down 100 120\n"}});
  app::Options options;
  options.content = content.root().string();
  options.scene = "S";
  options.inputFile = (content.root() / "input.txt").string();
  SilentAudio silence;
  app::GameSession session(options, silence);
  // start() gives a value that tests as false when all went well, so ASSERT_FALSE is the check for
  // success.
  ASSERT_FALSE(session.start());
  RawInput live;
  live.mouseMoved = true;
  live.mousePosition = {500, 600};
  // The script speaks only in frames 1 and 3. Frames 2 and 4 are the telling ones: with no line of
  // its own for them, the pointer must stay at (100, 120) and not jump to the live (500, 600).
  for (int frame = 1; frame <= 4; ++frame) {
    session.step(live, 1.0f / 60);
    EXPECT_EQ(session.engine().input().pointer.x, 100) << frame;
    EXPECT_EQ(session.engine().input().pointer.y, 120) << frame;
  }
  // The press of frame 3 is never released by the script, so it still holds after frame 4,
  // although the live input passed in each step reports no press.
  EXPECT_TRUE(session.engine().input().pointerHeld);
}

// Guards the loader and the frame loop rely on: each test fails when its guard is taken away.
TEST(Guards, AnObjectAskedToBeDestroyedBeforeItStartsNeverStarts) {
  // The journal is shared by the tests that use Recorder, so entries left by an earlier one have
  // to go first.
  journal().clear();
  TempContent content({{"scenes/S.json", std::string(R"({"objects": [
      {"id": "k", "name": "K", "components": [{"type": "Recorder", "label": "k", "destroyOnStart": "v"}]},
      {"id": "v", "name": "V", "components": [{"type": "Recorder", "label": "v"}]}]})")}});
  Harness h(content.root(), Platform::Linux, 1280, 720, 1, addRecorder);
  ASSERT_TRUE(h.open("S"));
  h.frames(2);
  // Both objects are created before either starts, hence "create v". K comes first in the file and
  // asks for V's destruction in its own start, so neither "start v" nor a frame of V may follow.
  EXPECT_EQ(journal(), (std::vector<std::string>{"create k", "create v", "start k", "frame k 1", "frame k 2"}));
}

// The half-read scene's components, already attached when the error comes, neither start nor run.
TEST(Guards, AFailedLoadLeavesNoObjectAndTheCurrentSceneGoesOn) {
  journal().clear();
  // The fault, a tag that is a number, sits in the child and comes after the parent's Recorder, so
  // the error is met when that component has already been read.
  TempContent content(
      {{"scenes/Good.json", scene(R"({"name": "Stay"})")},
       {"scenes/Bad.json", scene(R"({"name": "Half", "components": [{"type": "Recorder", "label": "half"}],
                                                     "children": [{"name": "Child", "tag": 3}]})")}});
  Harness h(content.root(), Platform::Linux, 1280, 720, 1, addRecorder);
  ASSERT_TRUE(h.open("Good"));
  // requestLoad only notes the wish; the load happens in the frame that follows, so nothing can be
  // checked before it.
  h.engine().requestLoad("Bad");
  h.frame();
  EXPECT_EQ(h.engine().scenePath(), "Good");
  EXPECT_EQ(h.find("Half"), nullptr);
  EXPECT_EQ(h.find("Child"), nullptr);
  EXPECT_NE(h.find("Stay"), nullptr);
  // Two more frames give a component left over from the failed load the chance to start or run and
  // so betray itself in the journal.
  h.frames(2);
  // The message after << is evaluated only when the check fails, and then the journal has a first
  // entry, so front() is never called on an empty one.
  EXPECT_TRUE(journal().empty()) << journal().front();
}

}  // namespace
}  // namespace playtree::testing
