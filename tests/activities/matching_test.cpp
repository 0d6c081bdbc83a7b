// The matching controller on the fixture board (1000 × 1000 pixels, camera size 5: a pixel is a
// hundredth of a world unit and (500, 500) is the origin). Piece1 rests at (−3, 2) = pixel
// (200, 700), its destination Dest1 at (3, 2, −1) = (800, 700) with scale 1.2; Piece2 rests at
// (−3, −2) = (200, 300), Dest2 at (3, −2, −1) = (800, 300); the Sun, tagged otherwise, at (500, 100).
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/follow_target.h"
#include "activities/matching_controller.h"
#include "activities/matching_item.h"
#include "engine/components/collider2d.h"
#include "tests/activities/scene_text.h"
#include "tests/support/harness.h"

namespace playtree::testing {
namespace {

using activities::FollowTarget;
using activities::MatchingController;
using activities::MatchingItem;

// One board scene and how its controller treats colliders. `togglesCollider` says whether a piece
// loses its collider while it is held, which decides what the query under the pointer can find.
struct Variant {
  const char* name;
  const char* scene;
  bool togglesCollider;
};

void PrintTo(const Variant& c, std::ostream* os) { *os << c.name; }

const Variant kSwitchesColliders{"SwitchesColliders", "Board", true};
const Variant kKeepsColliders{"KeepsColliders", "BoardKeep", false};

// Each test gets a new fixture object and so its own harness and freshly opened scene; nothing
// carries over from one test to the next.
class MatchingBoard : public ::testing::TestWithParam<Variant> {
 protected:
  // A fatal failure in SetUp keeps the test body from running on a scene that did not open.
  void SetUp() override { ASSERT_TRUE(h.open(GetParam().scene)); }

  MatchingController& controller() { return *h.find("Board")->get<MatchingController>(); }
  // Throws instead of returning null, so a wrong name fails the test with a message. It finds
  // active objects only, so a destination that has been filled cannot be fetched this way.
  Object& object(const std::string& name) {
    Object* o = h.find(name);
    if (!o) throw std::runtime_error("no active object " + name);
    return *o;
  }
  MatchingItem& record(const std::string& name) { return *object(name).get<MatchingItem>(); }
  FollowTarget& follower(const std::string& name) { return *object(name).get<FollowTarget>(); }
  bool colliderOn(const std::string& name) { return object(name).get<Collider2D>()->enabled; }
  // "play sounds/pick.wav", "stop ..." for every sound line since the last clear.
  std::vector<std::string> sounds() {
    std::vector<std::string> out;
    // A sound line without a clip is written with "-", for example "stop -".
    for (auto& line : h.events("sound"))
      out.push_back(line["action"].get<std::string>() + " " +
                    (line["clip"].is_null() ? "-" : line["clip"].get<std::string>()));
    return out;
  }
  // A press on Piece1 a little right of and below its centre, world (−2.9, 1.9).
  void pickPiece1() { h.mouseDown(210, 690); }
  // The piece snaps during the move, and the button is still down afterwards. Callers that need a
  // finished drop must send the release themselves.
  void snapPiece1() {
    pickPiece1();
    h.mouseMove(800, 700);
  }

  // The size 1000 × 1000 is what makes a pixel a hundredth of a world unit; the coordinates in
  // these tests depend on it.
  Harness h{fixture("activities_matching"), Platform::Linux, 1000, 1000};
};

void expectVec(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5);
  EXPECT_NEAR(actual.y, expected.y, 1e-5);
  EXPECT_NEAR(actual.z, expected.z, 1e-5);
}

TEST_P(MatchingBoard, APressOnAPiecePicksItUpWithItsGrabOffset) {
  h.frame();
  h.clearTrace();
  pickPiece1();
  EXPECT_TRUE(controller().startDraging);
  EXPECT_TRUE(controller().currentMatchingItem == object("Piece1").self());
  EXPECT_FALSE(follower("Piece1").isRunning);
  // The held piece's collider is off in the switching variant and stays on in the other.
  EXPECT_EQ(colliderOn("Piece1"), !GetParam().togglesCollider);
  // (210 − 500) / 100 = −2.9 and (690 − 500) / 100 = 1.9.
  expectVec(controller().clickPoint, {-2.9f, 1.9f, 5});
  expectVec(controller().offset, {0.1f, -0.1f, 5});  // (−2.9, 1.9, 5) − (−3, 2, 0)
  // The press alone does not move the piece, since the grab offset makes up for the pointer being
  // off its centre.
  expectVec(object("Piece1").worldPosition(), {-3, 2, 0});
  EXPECT_EQ(sounds(), (std::vector<std::string>{"play sounds/pick.wav"}));
}

TEST_P(MatchingBoard, ADraggedPieceMovesWithThePointerAndKeepsItsDepth) {
  pickPiece1();
  h.mouseMove(410, 490);  // world (−0.9, −0.1)
  // The grab offset (0.1, −0.1, 5) is taken from the pointer's point: −0.9 − 0.1 = −1, −0.1 + 0.1
  // = 0 and 5 − 5 = 0, which is the piece's old depth.
  expectVec(object("Piece1").worldPosition(), {-1, 0, 0});
  expectVec(controller().clickPoint, {-0.9f, -0.1f, 5});
  h.mouseMove(610, 190);  // world (1.1, −3.1)
  // The second move uses the same offset, 1.1 − 0.1 = 1 and −3.1 + 0.1 = −3, so the error does not
  // grow from move to move.
  expectVec(object("Piece1").worldPosition(), {1, -3, 0});
}

TEST_P(MatchingBoard, ThePieceSnapsAsSoonAsThePointerIsOverItsDestination) {
  pickPiece1();
  // Clears the pick-up sound so that only the snap's own sound is compared below.
  h.clearTrace();
  h.mouseMove(790, 710);  // over Dest1; the piece's own outline is elsewhere
  // The drag ends during the move, while the button is still down.
  EXPECT_FALSE(controller().startDraging);
  EXPECT_TRUE(controller().clickedOnDest);
  EXPECT_TRUE(record("Piece1").connected);
  Object* dest = nullptr;
  // The filled destination is inactive, so object() would throw; this walk reaches inactive
  // objects too.
  h.engine().forEachInSceneOrder([&](Object& o) {
    if (o.name == "Dest1") dest = &o;
  });
  ASSERT_NE(dest, nullptr);
  EXPECT_FALSE(dest->activeSelf());
  EXPECT_TRUE(dest->get<MatchingItem>()->connected);
  // The pointer was at world (2.9, 2.1), so the exact (3, 2, −1) comes from the destination, depth
  // included. The scale 1.2 is taken over as well.
  expectVec(object("Piece1").worldPosition(), {3, 2, -1});
  expectVec(object("Piece1").localScale(), {1.2f, 1.2f, 1});
  EXPECT_EQ(sounds(), (std::vector<std::string>{"play sounds/cat-drop.wav"}));

  // Moving on and letting go leave it placed, its follower off.
  h.mouseMove(500, 500);
  h.mouseUp(500, 500);
  // Leaves time for a follower wrongly switched on to show itself by pulling the piece towards
  // home.
  h.frames(30);
  expectVec(object("Piece1").worldPosition(), {3, 2, -1});
  EXPECT_FALSE(follower("Piece1").isRunning);
  EXPECT_FALSE(controller().clickedOnDest);
  EXPECT_TRUE(controller().currentMatchingItem == nullptr);
}

TEST_P(MatchingBoard, APieceLetGoElsewhereGlidesHomeUnconnected) {
  pickPiece1();
  h.mouseMove(500, 500);
  h.mouseUp(500, 500);
  EXPECT_TRUE(follower("Piece1").isRunning);
  // The collider must be on again in both variants, or the next press could not find the piece.
  EXPECT_TRUE(colliderOn("Piece1"));
  EXPECT_FALSE(controller().startDraging);
  EXPECT_TRUE(controller().currentMatchingItem == nullptr);
  // The follower ran in the release frame: LERP with t = 10 / 60 from (−0.1, 0.1).
  float x = object("Piece1").worldPosition().x;
  // The release at world (0, 0) less the offset leaves the piece at x = −0.1. One step covers a
  // sixth of the 2.9 units to home: −0.1 − 0.4833 = −0.5833.
  EXPECT_NEAR(x, -0.1f + (-3 + 0.1f) / 6, 1e-4);
  // Each frame leaves 5/6 of the distance, so after 120 more frames the rest is far below the
  // tolerance of expectVec.
  h.frames(120);
  expectVec(object("Piece1").worldPosition(), {-3, 2, 0});
  EXPECT_TRUE(follower("Piece1").reachedTarget);
  EXPECT_FALSE(record("Piece1").connected);
  // It can be picked up again.
  pickPiece1();
  EXPECT_TRUE(controller().startDraging);
}

TEST_P(MatchingBoard, PassingOverAnotherDestinationOrPieceChangesNothing) {
  pickPiece1();
  h.mouseMove(800, 300);  // Dest2: another id
  EXPECT_TRUE(controller().startDraging);
  EXPECT_FALSE(record("Piece1").connected);
  EXPECT_TRUE(object("Dest2").activeSelf());
  h.mouseMove(200, 300);  // Piece2
  EXPECT_TRUE(controller().startDraging);
  EXPECT_TRUE(controller().currentMatchingItem == object("Piece1").self());
  // Piece1 is still the one held: the pointer is at (−3, −2), and less the offset that gives
  // (−3.1, −1.9).
  expectVec(object("Piece1").worldPosition(), {-3.1f, -1.9f, 0});
  expectVec(object("Piece2").worldPosition(), {-3, -2, 0});
}

// A press that must not start a drag. A destination still becomes the current object for as long
// as the button is down, so `current` is checked apart from the drag flag.
struct IdlePress {
  const char* name;
  float x, y;
  const char* current;  // the object the press makes current; empty for none
};

const std::vector<IdlePress> kIdlePresses = {
    {"OnADestination", 800, 700, "Dest1"},
    {"OnEmptySpace", 500, 500, ""},
    {"OnAnotherTag", 500, 100, ""},
};

TEST_P(MatchingBoard, APressThatStartsNoDragLeavesEverythingAsItWas) {
  // All presses run on the same board, so each must also leave it fit for the next.
  for (const IdlePress& p : kIdlePresses) {
    SCOPED_TRACE(p.name);
    h.frame();
    h.clearTrace();
    h.mouseDown(p.x, p.y);
    EXPECT_FALSE(controller().startDraging);
    ObjectRef expected = *p.current ? object(p.current).self() : ObjectRef{};
    EXPECT_TRUE(controller().currentMatchingItem == expected);
    // The small move while the button is down would shift a piece if a drag had started unnoticed.
    h.mouseMove(p.x + 20, p.y + 20);
    h.mouseUp(p.x + 20, p.y + 20);
    EXPECT_TRUE(controller().currentMatchingItem == nullptr);
    EXPECT_TRUE(sounds().empty());
    EXPECT_TRUE(object("Dest1").activeSelf());
    EXPECT_FALSE(record("Dest1").connected);
    expectVec(object("Piece1").worldPosition(), {-3, 2, 0});
    expectVec(object("Piece2").worldPosition(), {-3, -2, 0});
    EXPECT_TRUE(follower("Piece1").isRunning);
  }
}

TEST_P(MatchingBoard, APlacedPieceCannotBeTakenOffItsPlace) {
  snapPiece1();
  // This release clears clickedOnDest, so the press below is refused because the piece is placed
  // and not because the snap is still being held.
  h.mouseUp(800, 700);
  h.clearTrace();
  h.mouseDown(800, 700);
  EXPECT_FALSE(controller().startDraging);
  h.mouseMove(500, 500);
  h.mouseUp(500, 500);
  h.frames(60);
  expectVec(object("Piece1").worldPosition(), {3, 2, -1});
  EXPECT_FALSE(follower("Piece1").isRunning);
  EXPECT_TRUE(sounds().empty());
}

TEST_P(MatchingBoard, TheWinSilencesThePlayerPlaysTheWinAndSetsTheAnimatorOnce) {
  snapPiece1();
  h.mouseUp(800, 700);
  h.mouseDown(200, 300);
  h.mouseMove(800, 300);  // Piece2 snaps: every record is connected from now on
  // The snap frame does not yet count as the win; the controller finds the board complete in the
  // following frame, which here is the one with the release.
  EXPECT_FALSE(controller().matchDone);
  h.clearTrace();
  h.mouseUp(800, 300);  // the win frame: the release is still handled
  EXPECT_TRUE(controller().matchDone);
  // The order matters: the player still holds the clip of the last snap, which is stopped before
  // the win clip starts.
  EXPECT_EQ(sounds(), (std::vector<std::string>{"stop sounds/dog-drop.wav", "play sounds/you-win.wav"}));
  auto animator = h.events("animator");
  ASSERT_EQ(animator.size(), 1u);
  EXPECT_EQ(animator[0]["object"], "Winner");
  EXPECT_EQ(animator[0]["param"], "isRunning");
  EXPECT_EQ(animator[0]["value"], true);
  // Both fields are cleared by the release, which shows that the win did not cut off the input
  // handling of its own frame.
  EXPECT_FALSE(controller().clickedOnDest);
  EXPECT_TRUE(controller().currentMatchingItem == nullptr);

  // From then on input does nothing.
  h.clearTrace();
  // A press, a move and a release on a placed piece, followed by idle frames: neither input nor
  // time may bring a second win.
  h.mouseDown(800, 700);
  h.mouseMove(300, 300);
  h.mouseUp(300, 300);
  h.frames(10);
  EXPECT_TRUE(h.events("sound").empty());
  EXPECT_TRUE(h.events("animator").empty());
  EXPECT_FALSE(controller().startDraging);
  expectVec(object("Piece1").worldPosition(), {3, 2, -1});
}

INSTANTIATE_TEST_SUITE_P(Matching,
                         MatchingBoard,
                         ::testing::Values(kSwitchesColliders, kKeepsColliders),
                         [](const auto& info) { return std::string(info.param.name); });

// A suite of its own, because GoogleTest ties parameters to the suite: tests added to
// MatchingBoard would run with both variants.
class SwitchingBoard : public MatchingBoard {};

TEST_P(SwitchingBoard, APiecePickedUpOverItsOwnDestinationSnapsInTheSameFrame) {
  // Dest1 moved behind Piece1: the press finds the piece, the drag step's query the destination.
  object("Dest1").setWorldPosition({-3, 2, 1});
  h.frame();
  pickPiece1();
  // Picking the piece up switches its collider off, so the query later in the same frame reaches
  // the destination behind it.
  EXPECT_TRUE(record("Piece1").connected);
  EXPECT_TRUE(controller().clickedOnDest);
  // x and y are the same before and after, so only the depth, from 0 to 1, shows that the piece
  // took the destination's place.
  expectVec(object("Piece1").worldPosition(), {-3, 2, 1});
}

TEST_P(SwitchingBoard, APressStillCountedAsOnThePlacedPieceIsIgnoredUntilItsRelease) {
  object("Dest1").setWorldPosition({-3, 2, 1});
  h.frame();
  // Down and up in one frame: only the press is handled, and the piece snaps at once.
  RawInput tap;
  // All three flags go in one input because the mouse helpers used elsewhere send press and
  // release in separate frames.
  tap.mouseMoved = tap.mouseDown = tap.mouseUp = true;
  tap.mousePosition = {200, 700};
  h.frame(tap);
  ASSERT_TRUE(controller().clickedOnDest);
  h.mouseDown(200, 300);  // Piece2: the snap still holds this press
  EXPECT_FALSE(controller().startDraging);
  h.mouseUp(200, 300);
  // Only a release handled in a later frame ends the hold; the next press on Piece2 then starts a
  // drag as usual.
  EXPECT_FALSE(controller().clickedOnDest);
  h.mouseDown(200, 300);
  EXPECT_TRUE(controller().startDraging);
}

TEST_P(SwitchingBoard, APlacedPieceHasNoColliderLeft) {
  snapPiece1();
  h.mouseUp(800, 700);
  // Unlike a piece let go elsewhere, a placed one does not get its collider back. Its destination
  // is inactive too, so the press below finds nothing.
  EXPECT_FALSE(colliderOn("Piece1"));
  h.mouseDown(800, 700);
  EXPECT_TRUE(controller().currentMatchingItem == nullptr);
}

INSTANTIATE_TEST_SUITE_P(Matching, SwitchingBoard, ::testing::Values(kSwitchesColliders), [](const auto& info) {
  return std::string(info.param.name);
});

// Runs with the variant that leaves colliders on, where a held piece can hide what lies behind it
// from the query.
class KeepingBoard : public MatchingBoard {};

TEST_P(KeepingBoard, ThePieceStaysUnderThePointerAndAPlacedPieceStillAnswersTheQuery) {
  object("Dest1").setWorldPosition({-3, 2, 1});
  h.frame();
  // The dragged piece, nearer than the destination behind it, is what the drop test sees.
  pickPiece1();
  EXPECT_TRUE(controller().startDraging);
  EXPECT_FALSE(record("Piece1").connected);
  // Released where it was pressed, so the piece is still at home for the second part of the test.
  h.mouseUp(210, 690);
  // At depth −1 the destination lies in front of the piece at 0, so the drop test finds it even
  // though the piece keeps its collider.
  object("Dest1").setWorldPosition({3, 2, -1});
  snapPiece1();
  h.mouseUp(800, 700);
  EXPECT_TRUE(colliderOn("Piece1"));
  h.mouseDown(800, 700);
  // The placed piece still answers the query and becomes current, but being connected it does not
  // start a drag.
  EXPECT_TRUE(controller().currentMatchingItem == object("Piece1").self());
  EXPECT_FALSE(controller().startDraging);
}

INSTANTIATE_TEST_SUITE_P(Matching, KeepingBoard, ::testing::Values(kKeepsColliders), [](const auto& info) {
  return std::string(info.param.name);
});

TEST(MatchingWithoutRecords, CountsAsCompleteInItsFirstFrameAndWithoutAnimatorOnlyStops) {
  // The press comes in frame 5, after the board has counted as complete, and must not add a sound.
  auto run = runHeadless({"--content", fixture("activities_matching"), "--scene", "Done", "--frames", "20"},
                         "5 mouse down 500 500\n6 mouse up 500 500\n");
  ASSERT_EQ(run.status, 0);
  auto sounds = select(run.trace, "sound");
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0]["frame"], 1);
  EXPECT_EQ(sounds[0]["action"], "stop");
  EXPECT_EQ(sounds[0]["object"], "Main Camera");
  EXPECT_TRUE(select(run.trace, "animator").empty());
  EXPECT_EQ((*dumpedComponent(run.dump, "Board", "DragDropMatchingItem"))["matchDone"], true);
}

// A whole game through the headless runner: Piece2 dropped short glides home, then both are placed.
TEST(MatchingGame, IsPlayedThroughTheRunnerToTheWin) {
  // Piece2 is let go in frame 12 and picked up again at its home in frame 90, so the frames
  // between must be enough for the glide. Lines starting with "#" are notes within the script.
  const std::string script =
      "# Piece2 to the middle and let go: it glides home\n"
      "10 mouse down 200 300\n11 mouse move 500 450\n12 mouse up 500 450\n"
      "# Piece1 onto Dest1, Piece2 onto Dest2\n"
      "80 mouse down 200 700\n81 mouse move 500 700\n82 mouse move 800 700\n83 mouse up 800 700\n"
      "90 mouse down 200 300\n91 mouse move 800 300\n92 mouse up 800 300\n";
  auto run = runHeadless(
      {"--content", fixture("activities_matching"), "--scene", "Board", "--frames", "100", "--size", "1000x1000"},
      script);
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ((*dumpedComponent(run.dump, "Board", "DragDropMatchingItem"))["matchDone"], true);
  // Exact comparison works because the piece takes over the destination's position instead of
  // approaching it.
  EXPECT_EQ((*dumpedObject(run.dump, "Piece2"))["position"], nlohmann::json::array({3, -2, -1}));
  EXPECT_EQ((*dumpedObject(run.dump, "Dest2"))["active"], false);
  std::vector<std::string> plays;
  // Stops are left out, so the list below shows only which clip started in which frame.
  for (auto& s : select(run.trace, "sound"))
    if (s["action"] == "play")
      plays.push_back(std::to_string(s["frame"].get<int>()) + " " + s["clip"].get<std::string>());
  // The drop in frame 12 adds no sound, and the win follows in frame 92, one frame after the last
  // snap.
  EXPECT_EQ(plays,
            (std::vector<std::string>{"10 sounds/pick.wav",
                                      "80 sounds/pick.wav",
                                      "82 sounds/cat-drop.wav",
                                      "90 sounds/pick.wav",
                                      "91 sounds/dog-drop.wav",
                                      "92 sounds/you-win.wav"}));
}

}  // namespace
}  // namespace playtree::testing
