// Tap to place on the fixture board (1000 × 1000 pixels; a pixel is a hundredth of a world unit,
// (500, 500) the origin): Piece1 rests at pixel (200, 700) and belongs on Dest1 at (800, 700)
// (world (3, 2, −1), scale 1.2); Piece2 at (200, 300) on Dest2 at (800, 300). "BoardTap" sets
// tapToPlace and dragScale 1.1; "Board" is the same board without them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/matching_controller.h"
#include "activities/matching_item.h"
#include "tests/activities/scene_text.h"
#include "tests/support/harness.h"

namespace playtree::testing {
namespace {

using activities::MatchingController;
using activities::MatchingItem;

struct Step {
  char what;  // 't' a tap (press and release), 'd' a drag from one point to the other
  float x, y, toX = 0, toY = 0;
};

struct Case {
  const char* name;
  const char* scene;
  std::vector<Step> steps;
  bool piece1Placed, piece2Placed;
  const char* chosen;  // the piece left chosen, or ""
  std::vector<std::string> sounds;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

constexpr Step kTapPiece1{'t', 210, 690}, kTapPiece2{'t', 210, 290};
constexpr Step kTapDest1{'t', 800, 700}, kTapDest2{'t', 800, 300}, kTapNothing{'t', 500, 500};

const Case kCases[] = {
    {"DragOntoItsPlace",
     "BoardTap",
     {{'d', 210, 690, 800, 700}},
     true,
     false,
     "",
     {"sounds/pick.wav", "sounds/cat-drop.wav"}},
    {"DragLetGoAwayGoesHomeWithTheMissClip",
     "BoardTap",
     {{'d', 210, 690, 500, 500}},
     false,
     false,
     "",
     {"sounds/pick.wav", "sounds/retry.wav"}},
    {"TapChoosesThePiece", "BoardTap", {kTapPiece1}, false, false, "Piece1", {"sounds/pick.wav"}},
    {"TapThenItsPlaceGlidesThere",
     "BoardTap",
     {kTapPiece1, kTapDest1},
     true,
     false,
     "",
     {"sounds/pick.wav", "sounds/cat-drop.wav"}},
    {"TapThenAWrongPlaceSendsItHomeWithTheMissClip",
     "BoardTap",
     {kTapPiece1, kTapDest2},
     false,
     false,
     "",
     {"sounds/pick.wav", "sounds/retry.wav"}},
    {"TapThenNothingPutsItDown",
     "BoardTap",
     {kTapPiece1, kTapNothing, kTapDest1},
     false,
     false,
     "",
     {"sounds/pick.wav"}},
    {"TapAnotherPieceChoosesThatOne",
     "BoardTap",
     {kTapPiece1, kTapPiece2, kTapDest2},
     false,
     true,
     "",
     {"sounds/pick.wav", "sounds/pick.wav", "sounds/dog-drop.wav"}},
    {"TapBothPiecesHomeToTheWin",
     "BoardTap",
     {kTapPiece1, kTapDest1, kTapPiece2, kTapDest2},
     true,
     true,
     "",
     {"sounds/pick.wav", "sounds/cat-drop.wav", "sounds/pick.wav", "sounds/dog-drop.wav", "sounds/you-win.wav"}},
    {"WithoutTapToPlaceATapOnlyPicksUp", "Board", {kTapPiece1, kTapDest1}, false, false, "", {"sounds/pick.wav"}},
};

class TapToPlace : public ::testing::TestWithParam<Case> {
 protected:
  Harness h{fixture("activities_matching"), Platform::Linux, 1000, 1000};

  Object* find(const std::string& name) {
    Object* found = nullptr;
    h.engine().forEachInSceneOrder([&](Object& o) {
      if (o.name == name) found = &o;
    });
    return found;
  }
  bool placed(const std::string& name) { return find(name)->get<MatchingItem>()->connected; }
};

TEST_P(TapToPlace, Plays) {
  const Case& c = GetParam();
  ASSERT_TRUE(h.open(c.scene));
  h.frame();
  h.clearTrace();
  for (const Step& s : c.steps) {
    h.mouseDown(s.x, s.y);
    if (s.what == 'd') h.mouseMove(s.toX, s.toY);
    h.mouseUp(s.what == 'd' ? s.toX : s.x, s.what == 'd' ? s.toY : s.y);
    h.frames(90);  // a glide, or the way home, is over
  }
  EXPECT_EQ(placed("Piece1"), c.piece1Placed);
  EXPECT_EQ(placed("Piece2"), c.piece2Placed);
  const MatchingController& controller = *find("Board")->get<MatchingController>();
  const Object* chosen = controller.chosenItem.get();
  EXPECT_EQ(chosen ? chosen->name : "", c.chosen);
  std::vector<std::string> plays;
  for (auto& line : h.events("sound"))
    if (line["action"] == "play") plays.push_back(line["clip"].get<std::string>());
  EXPECT_EQ(plays, c.sounds);

  // A placed piece lies on its place at the place's scale; a chosen one is lifted at its home;
  // any other is back home at its own scale.
  const Object& piece1 = *find("Piece1");
  if (c.piece1Placed) {
    EXPECT_NEAR(piece1.worldPosition().x, 3, 1e-5);
    EXPECT_NEAR(piece1.worldPosition().y, 2, 1e-5);
    EXPECT_NEAR(piece1.localScale().x, 1.2, 1e-5);
  } else {
    EXPECT_NEAR(piece1.worldPosition().x, -3, 1e-3);
    EXPECT_NEAR(piece1.worldPosition().y, 2, 1e-3);
    EXPECT_NEAR(piece1.localScale().x, std::string(c.chosen) == "Piece1" ? 1.1 : 1, 1e-5);
  }
}

INSTANTIATE_TEST_SUITE_P(Matching, TapToPlace, ::testing::ValuesIn(kCases), [](const auto& info) {
  return std::string(info.param.name);
});

// The glide takes a few frames: the piece is on its way, not yet placed, right after the tap.
TEST(TapToPlaceGlide, ThePieceGlidesBeforeItSnaps) {
  Harness h{fixture("activities_matching"), Platform::Linux, 1000, 1000};
  ASSERT_TRUE(h.open("BoardTap"));
  h.frame();
  h.mouseDown(210, 690);
  h.mouseUp(210, 690);
  h.mouseDown(800, 700);
  h.frames(3);
  Object* piece = h.find("Piece1");
  ASSERT_NE(piece, nullptr);
  EXPECT_FALSE(piece->get<MatchingItem>()->connected);
  EXPECT_GT(piece->worldPosition().x, -3);
  EXPECT_LT(piece->worldPosition().x, 3);
  h.mouseUp(800, 700);
  h.frames(30);
  EXPECT_TRUE(piece->get<MatchingItem>()->connected);
}

}  // namespace
}  // namespace playtree::testing
