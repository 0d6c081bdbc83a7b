// Scenes that lack what an activity needs: the activity keeps running, does what it still can,
// and names what is missing once in a warning.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/activities/scene_text.h"
#include "tests/support/harness.h"

namespace playtree::testing {
namespace {

using json = nlohmann::json;

// A board piece at world (−3, 2) = pixel (200, 700) on a 1000 × 1000 screen, with a destination
// at (3, 2) = (800, 700). `pieceExtra` adds components to the piece.
std::string piece(const std::string& pieceExtra) {
  // The destination carries MatchingItem id 1, the same id as kRecord, so the two form a pair. The
  // extra text lands inside the components array right after the collider, so it must be empty or
  // start with a comma.
  return R"({"id": "home", "name": "Home", "position": [-3, 2, 0]},
    {"id": "dest", "name": "Dest", "tag": "MatchingItem", "position": [3, 2, -1],
     "components": [{"type": "Collider2D", "size": [1.5, 1.5]}, {"type": "MatchingItem", "id": 1, "itemType": "DESTINATION"}]},
    {"id": "piece", "name": "Piece", "tag": "MatchingItem", "position": [-3, 2, 0],
     "components": [{"type": "Collider2D", "size": [1.5, 1.5]})" +
         pieceExtra + "]}";
}

const std::string kRecord = R"(, {"type": "MatchingItem", "id": 1, "dragAudioClip": "sounds/pick.wav"})";
const std::string kFollower = R"(, {"type": "FollowTarget", "traget": ["home"], "followX": true, "followY": true})";
const std::string kController = R"({"name": "Board", "components": [{"type": "DragDropMatchingItem"}]})";
// Presses the piece at its centre and lets go at the middle of the screen, world (0, 0), three
// units short of the destination in x, so the piece is never dropped on its place.
const std::string kDragToMiddle = "2 mouse down 200 700\n3 mouse move 500 500\n4 mouse up 500 500\n";

// A colouring picture: swatch at pixel (100, 100), part at (500, 700); `brush` is the brush object.
std::string picture(const std::string& swatchExtra,
                    const std::string& partExtra,
                    const std::string& brush,
                    const std::string& handler =
                        R"({"type": "FillingHandler", "fillAudioClip": "sounds/fill.wav", "brush": "brush"})") {
  // Both extras continue a components array and so start with a comma or are empty. The brush text
  // closes the object list and must be a whole object, since a comma already stands before it. The
  // default handler looks for the id "brush".
  return R"({"name": "Painter", "components": [)" + handler + R"(]},
    {"name": "Swatch", "tag": "BrushColor", "position": [-4, -4, 0], "components": [{"type": "Collider2D"})" +
         swatchExtra + R"(]},
    {"name": "Part", "tag": "ImagePart", "position": [0, 2, 0], "components": [{"type": "Collider2D", "size": [2, 2]})" +
         partExtra + R"(]},
    )" + brush;
}

const std::string kSwatch = R"(, {"type": "BrushColor", "value": [1, 0, 0, 1]})";
// No colour is given here, so a part that was never painted shows the renderer's default of [1, 1,
// 1, 1] in the dump.
const std::string kSprite = R"(, {"type": "SpriteRenderer", "sprite": "pictures/part.png"})";
const std::string kBrushWithTip =
    R"({"id": "brush", "name": "Brush", "components": [{"type": "Brush", "currentColor": [1, 1, 1, 1]}],
    "children": [{"name": "Tip", "components": [{"type": "SpriteRenderer"}]}]})";
const std::string kTapSwatchThenPart = "2 tap Swatch\n4 tap Part\n";

// The duck: one part (the head) at pixel (100, 100) and its silhouette at (500, 500).
std::string duck(const std::string& managerFields) {
  // The fields follow the type directly, so they start with a comma. The audio player sits on the
  // manager object itself, which is why a case that wants sound sets source to "manager". The head
  // reaches the manager only through its onDrag and onEndDrag entries.
  return R"({"id": "manager", "name": "Manager", "components": [{"type": "Manager")" + managerFields +
         R"(}, {"type": "AudioPlayer"}]},
    {"id": "duck", "name": "Duck", "space": "screen", "children": [
      {"id": "black", "name": "Black", "position": [500, 500, 0]},
      {"id": "head", "name": "Head", "position": [100, 100, 0],
       "components": [{"type": "Collider2D", "size": [100, 100]},
         {"type": "PointerEvents", "onDrag": [{"object": "manager", "component": "Manager", "operation": "DragGlava"}],
          "onEndDrag": [{"object": "manager", "component": "Manager", "operation": "DropGlava"}]}]}]})";
}

// The release is 10 pixels to the right of the silhouette on purpose: a head that ends at x 500
// was snapped into place, one that ends at 510 was left where it was dropped.
const std::string kDropOnSilhouette = "2 mouse down 100 100\n3 mouse move 510 500\n4 mouse up 510 500\n";

// One scene with something left out, the input played on it, and what must still hold afterwards.
// The test body is the same for each case, so the differences live in the warnings and the check.
struct Case {
  const char* name;
  std::string scene;  // the whole scene text
  std::string script;
  // Other warnings may stand between these, and an empty list demands nothing.
  std::vector<std::string> warnings;  // a text each warning must contain, in order
  std::function<void(const RunResult&)> check;
};

json position(const RunResult& run, const std::string& name) { return (*dumpedObject(run.dump, name))["position"]; }
// Counts stops as well as plays, so an expected 0 means that the audio was not touched at all.
std::size_t soundCount(const RunResult& run) { return select(run.trace, "sound").size(); }

// Scenes without a main camera, or with one that has no audio player, are spelled out in full
// because sceneWith adds both.
const std::vector<Case> kCases = {
    {"MatchingWithoutAMainCamera",
     R"({"objects": [)" + kController + ", " + piece(kRecord + kFollower) + "]}",
     kDragToMiddle,
     {"object \"Board\", component \"DragDropMatchingItem\": no audio player",
      "object \"Board\", component \"DragDropMatchingItem\": no main camera"},
     [](const RunResult& run) {
       EXPECT_EQ(position(run, "Piece"), json::array({-3, 2, 0}));
     }},
    {"MatchingWithoutAnyAudioPlayer",
     R"({"objects": [{"name": "Cam", "position": [0, 0, -10], "components": [{"type": "Camera"}]}, )" + kController +
         ", " + piece(kRecord + kFollower) + "]}",
     kDragToMiddle,
     {"no audio player (audioSource or the main camera's); the activity is silent"},
     [](const RunResult& run) {
       EXPECT_EQ(soundCount(run), 0u);
       // Only the sound is missing here, so the follower must be running after the release as in a
       // complete scene.
       EXPECT_EQ((*dumpedComponent(run.dump, "Piece", "FollowTarget"))["isRunning"], true);
     }},
    {"APieceTaggedButWithoutARecordIsNotPickedUp",
     sceneWith(kController + ", " + piece(kFollower)),
     kDragToMiddle,
     {"\"Piece\" is tagged MatchingItem but has no MatchingItem"},
     [](const RunResult& run) {
       EXPECT_EQ(position(run, "Piece"), json::array({-3, 2, 0}));
     }},
    {"APieceWithoutAFollowerIsDraggedAndStaysWhereItIsLetGo",
     sceneWith(kController + ", " + piece(kRecord)),
     kDragToMiddle,
     {"piece \"Piece\" has no FollowTarget"},
     [](const RunResult& run) {
       // The screen shows 10 world units over 1000 pixels, so pixel 500 is (500 − 500) × 0.01 = 0.
       // The tolerance allows for float rounding in that conversion.
       json at = position(run, "Piece");
       for (int i = 0; i < 3; ++i) EXPECT_NEAR(at[i].get<float>(), 0, 1e-5);
     }},
    {"AWinAnimatorOnAnObjectWithoutAnimatorOnlySilences",
     sceneWith(
         R"({"id": "plain", "name": "Plain"}, {"name": "Board", "components": [{"type": "DragDropMatchingItem", "youWin": "sounds/win.wav", "youWinAnimator": "plain"}]})"),
     "",
     {},
     [](const RunResult& run) {
       // The single event is a stop: the win clip is named in the scene but must not play.
       auto sounds = select(run.trace, "sound");
       ASSERT_EQ(sounds.size(), 1u);
       EXPECT_EQ(sounds[0]["action"], "stop");
     }},
    {"ABrushWithoutAFirstChildStillLoadsAndPaints",
     sceneWith(picture(kSwatch, kSprite, R"({"id": "brush", "name": "Brush", "components": [{"type": "Brush"}]})")),
     kTapSwatchThenPart,
     {"the brush \"Brush\" has no first child with a SpriteRenderer"},
     [](const RunResult& run) {
       // This brush has no currentColor in its scene, so the red can only have come from the
       // swatch, by way of the brush. The one sound is the fill.
       EXPECT_EQ((*dumpedComponent(run.dump, "Part", "SpriteRenderer"))["color"], json::array({1, 0, 0, 1}));
       EXPECT_EQ(soundCount(run), 1u);
     }},
    {"ASwatchWithoutItsColourAndAPartWithoutASpriteChangeNothing",
     sceneWith(picture("", "", kBrushWithTip)),
     kTapSwatchThenPart,
     {"swatch \"Swatch\" is tagged BrushColor but has no BrushColor",
      "part \"Part\" is tagged ImagePart but has no SpriteRenderer"},
     [](const RunResult& run) {
       // The brush starts out white, and the swatch has no colour to hand over, so white must
       // remain.
       EXPECT_EQ((*dumpedComponent(run.dump, "Brush", "Brush"))["currentColor"], json::array({1, 1, 1, 1}));
       EXPECT_EQ(soundCount(run), 0u);
     }},
    {"WithoutABrushTapsDoNothing",
     sceneWith(picture(kSwatch,
                       kSprite,
                       R"({"name": "Stray"})",
                       R"({"type": "FillingHandler", "fillAudioClip": "sounds/fill.wav"})")),
     kTapSwatchThenPart,
     {"brush is not set to an object with a Brush"},
     [](const RunResult& run) {
       // The only other object, Stray, has neither the brush id nor a Brush component, so there is
       // nothing to carry the red to the part.
       EXPECT_EQ((*dumpedComponent(run.dump, "Part", "SpriteRenderer"))["color"], json::array({1, 1, 1, 1}));
       EXPECT_EQ(soundCount(run), 0u);
     }},
    {"ColouringWithoutAMainCamera",
     R"({"objects": [)" + picture(kSwatch, kSprite, kBrushWithTip) + "]}",
     kTapSwatchThenPart,
     {"no audio player", "object \"Painter\", component \"FillingHandler\": no main camera"},
     [](const RunResult& run) {
       EXPECT_EQ(position(run, "Brush"), json::array({0, 0, 0}));
     }},
    {"ASuccessWithNoClipsIsSilentButPlaced",
     sceneWith(duck(R"(, "glava": "head", "glavablack": "black", "source": "manager", "incorrect": "sounds/no.wav")")),
     kDropOnSilhouette,
     {"correct holds no clip"},
     [](const RunResult& run) {
       // Exactly 500 rather than the 510 of the release shows the snap. The scene does hold an
       // incorrect clip, so the silence also shows that a success does not fall back on it.
       EXPECT_EQ(position(run, "Head"), json::array({500, 500, 0}));
       EXPECT_EQ((*dumpedComponent(run.dump, "Manager", "Manager"))["glavaCorrect"], true);
       EXPECT_EQ(soundCount(run), 0u);
     }},
    {"AManagerWithoutASilhouetteDragsButJudgesNothing",
     sceneWith(duck(
         R"(, "glava": "head", "source": "manager", "correct": ["sounds/yes.wav"], "incorrect": "sounds/no.wav")")),
     kDropOnSilhouette,
     {"glavablack is not set; DropGlava does nothing"},
     [](const RunResult& run) {
       // The head was grabbed at its centre, so it rests at the release point itself. Both clips
       // are set, yet neither plays, because no verdict is reached.
       EXPECT_EQ(position(run, "Head"), json::array({510, 500, 0}));
       EXPECT_EQ(soundCount(run), 0u);
     }},
    {"AManagerWithoutASourceIsSilent",
     sceneWith(duck(R"(, "glava": "head", "glavablack": "black", "correct": ["sounds/yes.wav"])")),
     kDropOnSilhouette,
     {"source has no audio player"},
     [](const RunResult& run) {
       EXPECT_EQ(position(run, "Head"), json::array({500, 500, 0}));
       EXPECT_EQ(soundCount(run), 0u);
     }},
};

// GoogleTest finds this by argument lookup and prints the case name in failures instead of the raw
// bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class IncompleteContent : public ::testing::TestWithParam<Case> {};

TEST_P(IncompleteContent, KeepsRunningAndNamesWhatIsMissing) {
  const Case& c = GetParam();
  TempContent content({{"scenes/Level.json", c.scene}});
  // The scripts use pixel positions, so the size must stay 1000x1000. Eight frames leave some
  // after the last input at 4, in which a repeated warning would show up.
  auto run = runHeadless(
      {"--content", content.root().string(), "--scene", "Level", "--frames", "8", "--size", "1000x1000"}, c.script);
  ASSERT_EQ(run.status, 0);
  std::vector<std::string> warnings;
  // The temporary content holds the scene file alone, while the scenes name clips and pictures, so
  // warnings that something does not exist are left out of the comparison.
  for (auto& line : select(run.trace, "log"))
    if (line["level"] == "warning" && line["text"].get<std::string>().find("does not exist") == std::string::npos)
      warnings.push_back(line["text"]);
  // Each problem is named once, however many frames it lasts.
  std::size_t next = 0;
  // The search only moves forward, which enforces the order: a text that appears before the
  // previous match does not count.
  for (const std::string& expected : c.warnings) {
    while (next < warnings.size() && warnings[next].find(expected) == std::string::npos) ++next;
    // After a miss, next lies past the end, so the remaining expected texts are reported as
    // missing too.
    EXPECT_LT(next, warnings.size()) << "no warning with: " << expected;
    ++next;
  }
  // Two equal texts would mean that a problem was reported again, for instance once per frame.
  for (std::size_t i = 0; i < warnings.size(); ++i)
    for (std::size_t j = i + 1; j < warnings.size(); ++j) EXPECT_NE(warnings[i], warnings[j]);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test: each warning must open with the scene it concerns.
  for (auto& w : warnings) EXPECT_EQ(w.rfind("\"scenes/Level.json\": ", 0), 0u) << w;
  c.check(run);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Activities, IncompleteContent, ::testing::ValuesIn(kCases), [](const auto& info) {
  return std::string(info.param.name);
});

}  // namespace
}  // namespace playtree::testing
