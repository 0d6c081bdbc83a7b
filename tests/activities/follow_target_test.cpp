// The target follower: each method's figures frame by frame (worked out by hand below), which
// interval each method reads, the shared SMOOTH_DAMP velocity, the three-dimensional reach test,
// and the switches that stop following.
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "activities/follow_target.h"
#include "tests/activities/scene_text.h"
#include "tests/support/harness.h"

namespace playtree::testing {
namespace {

using activities::FollowTarget;

std::string vec(Vec3 v) {
  return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + "]";
}

// A mover with a follower (the given extra fields) whose only target is Goal, plus a second
// target, Other, at (−20, 0, 0).
std::string followerScene(const std::string& fields, Vec3 start, Vec3 goal) {
  return sceneWith(R"({"id": "goal", "name": "Goal", "position": )" + vec(goal) + R"(},
    {"id": "other", "name": "Other", "position": [-20, 0, 0]},
    {"id": "mover", "name": "Mover", "position": )" +
                   vec(start) + R"(,
     "components": [{"type": "FollowTarget", "traget": ["goal", "other"])" +
                   (fields.empty() ? "" : ", ") + fields + "}]}");
}

class Follower : public ::testing::Test {
 protected:
  void open(const std::string& fields, Vec3 start, Vec3 goal) {
    content.write("scenes/Follow.json", followerScene(fields, start, goal));
    harness = std::make_unique<Harness>(content.root());
    ASSERT_TRUE(harness->open("Follow"));
  }
  Object& mover() { return *harness->find("Mover"); }
  FollowTarget& follower() { return *mover().get<FollowTarget>(); }
  void frame(float dt = 0.1f) { harness->frame({}, dt); }

  TempContent content;
  std::unique_ptr<Harness> harness;
};

void expectAt(Vec3 actual, Vec3 expected, const std::string& where) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4) << where;
  EXPECT_NEAR(actual.y, expected.y, 1e-4) << where;
  EXPECT_NEAR(actual.z, expected.z, 1e-4) << where;
}

struct MethodCase {
  const char* name;
  std::string fields;
  Vec3 start, goal;
  std::vector<float> intervals;   // one frame each; the smoothed interval is their running mean
  std::vector<Vec3> positions;    // after each frame
  std::optional<float> velocity;  // smoothDampVelocity after the last frame
};

void PrintTo(const MethodCase& c, std::ostream* os) { *os << c.name; }

// Intervals 0.1, 0.3, 0.2 give smoothed intervals 0.1, 0.2, 0.2: a method that reads the wrong
// one lands elsewhere from the second frame on.
const std::vector<MethodCase> kMethodCases = {
    // t = 2 × dt: 0.2 → 0 + 10 × 0.2 = 2; 0.6 → 2 + 8 × 0.6 = 6.8; 0.4 → 6.8 + 3.2 × 0.4 = 8.08;
    // dt 0.5 gives t = 1: exactly on the target.
    {"LerpCoversSpeedTimesTheFrameInterval",
     R"("followX": true, "speed": 2)",
     {0, 0, 0},
     {10, 0, 0},
     {0.1f, 0.3f, 0.2f, 0.5f},
     {{2, 0, 0}, {6.8f, 0, 0}, {8.08f, 0, 0}, {10, 0, 0}},
     std::nullopt},
    // t = −1 × 0.1 clamps to 0: nothing moves.
    {"LerpClampsANegativeFractionToZero",
     R"("followX": true, "speed": -1)",
     {0, 0, 0},
     {10, 0, 0},
     {0.1f},
     {{0, 0, 0}},
     std::nullopt},
    // m = 10 × sdt: 1 → x 1, y −1; 2 → x 3, y −3 (gap 2 ≤ 2: on the target); 2 → x 5 (gap 2).
    {"MoveTowardStepsSpeedTimesTheSmoothedInterval",
     R"("followX": true, "followY": true, "followMethod": "MOVE_TOWARD")",
     {0, 0, 0},
     {5, -3, 0},
     {0.1f, 0.3f, 0.2f},
     {{1, -1, 0}, {3, -3, 0}, {5, -3, 0}},
     std::nullopt},
    // t = 2 × sdt, h = 3t² − 2t³: t 0.2 → h 0.104, x = 10 × 0.104 = 1.04; t 0.4 → h 0.352,
    // x = 3.52 + 1.04 × 0.648 = 4.19392; then x = 3.52 + 4.19392 × 0.648 = 6.23766016.
    {"SmoothStepEasesBySpeedTimesTheSmoothedInterval",
     R"("followX": true, "speed": 2, "followMethod": "SMOOTH_STEP")",
     {0, 0, 0},
     {10, 0, 0},
     {0.1f, 0.3f, 0.2f},
     {{1.04f, 0, 0}, {4.19392f, 0, 0}, {6.23766f, 0, 0}},
     std::nullopt},
    // s = 1, w = 2. dt 0.1: u 0.2, k = 1 / (1 + 0.2 + 0.0192 + 0.00188) = 0.8189472; change −10,
    //   temp = (0 − 20) × 0.1 = −2; v = (0 + 4) × k = 3.2757886; x = 10 + (−12) × k = 0.1726341.
    // dt 0.3: u 0.6, k = 1 / 1.82356 = 0.5483779; change −9.8273659, temp = (3.2757886 − 19.6547319)
    //   × 0.3 = −4.9136830; v = (3.2757886 + 9.8273659) × k = 7.1854804; x = 10 − 14.7410489 × k = 1.9163346.
    // dt 0.2: u 0.4, k = 1 / 1.49184 = 0.6703132; change −8.0836654, temp = (7.1854804 − 16.1673308)
    //   × 0.2 = −1.7963701; v = (7.1854804 + 3.5927402) × k = 7.2247832; x = 10 − 9.8800355 × k = 3.3772821.
    {"SmoothDampUsesTheFrameInterval",
     R"("followX": true, "speed": 1, "followMethod": "SMOOTH_DAMP")",
     {0, 0, 0},
     {10, 0, 0},
     {0.1f, 0.3f, 0.2f},
     {{0.1726341f, 0, 0}, {1.9163346f, 0, 0}, {3.3772821f, 0, 0}},
     7.2247832f},
    // x as above leaves v = 3.2757886 for y: temp = (3.2757886 − 20) × 0.1 = −1.6724211;
    //   v = (3.2757886 + 3.3448423) × k = 5.4219469; y = 10 + (−11.6724211) × k = 0.4409038.
    // dt 0.3, x starts from v 5.4219469: temp = (5.4219469 − 19.6547319) × 0.3 = −4.2698355;
    //   v = (5.4219469 + 8.5396710) × k = 7.6562427; x = 10 − 14.0972015 × k = 2.2694063.
    //   y: change −9.5590962, temp = (7.6562427 − 19.1181923) × 0.3 = −3.4385849;
    //   v = (7.6562427 + 6.8771698) × k = 7.9698022; y = 10 − 12.9976811 × k = 2.8723590.
    {"SmoothDampHandsItsVelocityFromAxisToAxis",
     R"("followX": true, "followY": true, "speed": 1, "followMethod": "SMOOTH_DAMP")",
     {0, 0, 0},
     {10, 10, 0},
     {0.1f, 0.3f},
     {{0.1726341f, 0.4409038f, 0}, {2.2694063f, 2.8723590f, 0}},
     7.9698022f},
    // v 100: temp = (100 − 2) × 0.1 = 9.8; the result 1 + 8.8 × 0.8189472 = 8.2067 passes the
    // target coming from below: it ends on the target with no velocity.
    {"SmoothDampNeverOvershoots",
     R"("followX": true, "speed": 1, "followMethod": "SMOOTH_DAMP", "smoothDampVelocity": 100)",
     {0, 0, 0},
     {1, 0, 0},
     {0.1f},
     {{1, 0, 0}},
     0.0f},
    // Only z is followed: t = 5 × 0.1 = 0.5, z = 3 + 6 × 0.5 = 6; x and y stay.
    {"AnAxisNotFollowedKeepsItsCoordinate",
     R"("followZ": true, "speed": 5)",
     {1, 2, 3},
     {4, 5, 9},
     {0.1f},
     {{1, 2, 6}},
     std::nullopt},
};

class FollowMethods : public Follower, public ::testing::WithParamInterface<MethodCase> {};

TEST_P(FollowMethods, MoveFrameByFrameAsWorkedOut) {
  const MethodCase& c = GetParam();
  open(c.fields, c.start, c.goal);
  ASSERT_EQ(c.intervals.size(), c.positions.size());
  for (std::size_t i = 0; i < c.intervals.size(); ++i) {
    frame(c.intervals[i]);
    expectAt(mover().worldPosition(), c.positions[i], "frame " + std::to_string(i + 1));
    expectAt({follower().xpos, follower().ypos, follower().zpos},
             c.positions[i],
             "xpos/ypos/zpos, frame " + std::to_string(i + 1));
  }
  if (c.velocity) {
    EXPECT_NEAR(follower().smoothDampVelocity, *c.velocity, 1e-4);
  }
}

INSTANTIATE_TEST_SUITE_P(Follower, FollowMethods, ::testing::ValuesIn(kMethodCases), [](const auto& info) {
  return std::string(info.param.name);
});

TEST_F(Follower, LerpWithAFractionOfOneLandsExactlyOnTheTarget) {
  // 0.1 + (0.3 − 0.1) × 1 is not 0.3 in floats.
  open(R"("followX": true, "speed": 50)", {0.1f, 0, 0}, {0.3f, 0, 0});
  frame();
  EXPECT_EQ(mover().worldPosition().x, 0.3f);
}

TEST_F(Follower, MoveTowardNeverStepsFurtherThanSpeedTimesTheSmoothedInterval) {
  open(R"("followX": true, "speed": 3, "followMethod": "MOVE_TOWARD")", {0, 0, 0}, {1, 0, 0});
  float last = 0;
  for (int i = 0; i < 10; ++i) {
    frame(0.1f);
    float x = mover().worldPosition().x;
    EXPECT_LE(x - last, 0.3f + 1e-6f);
    last = x;
  }
  EXPECT_EQ(last, 1.0f);
}

struct ReachCase {
  const char* name;
  std::string fields;
  Vec3 start;
  bool reached;
};

void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }

// One LERP frame with t = 1 puts x on the goal at (1, 0, 0); what is left is the unfollowed offset.
const std::vector<ReachCase> kReachCases = {
    {"AnUnfollowedYWithinReach", R"("followX": true)", {0, 0.05f, 0}, true},
    {"AnUnfollowedYOutOfReach", R"("followX": true)", {0, 0.5f, 0}, false},
    {"TheDepthCountsToo", R"("followX": true)", {0, 0, 0.2f}, false},
    {"ExactlyTheReachDistance", R"("followX": true, "tragetDistanceOffset": 0.5)", {0, 0.5f, 0}, true},
    {"JustBeyondTheReachDistance", R"("followX": true, "tragetDistanceOffset": 0.49)", {0, 0.5f, 0}, false},
};

class Reach : public Follower, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(Reach, IsMeasuredInThreeDimensionsInclusively) {
  const ReachCase& c = GetParam();
  open(c.fields, c.start, {1, 0, 0});
  frame(0.1f);
  EXPECT_EQ(mover().worldPosition().x, 1.0f);
  EXPECT_EQ(follower().reachedTarget, c.reached);
}

INSTANTIATE_TEST_SUITE_P(Follower, Reach, ::testing::ValuesIn(kReachCases), [](const auto& info) {
  return std::string(info.param.name);
});

struct AfterReachCase {
  const char* name;
  bool stopAfterReach;
  float xAfterTheGoalMoves;
};

void PrintTo(const AfterReachCase& c, std::ostream* os) { *os << c.name; }

const std::vector<AfterReachCase> kAfterReachCases = {
    {"KeepsFollowingAMovingTargetByDefault", false, 3},
    {"StopsForGoodWhenAskedTo", true, 1},
};

class AfterReach : public Follower, public ::testing::WithParamInterface<AfterReachCase> {};

TEST_P(AfterReach, FollowsOrStays) {
  const AfterReachCase& c = GetParam();
  open(std::string(R"("followX": true, "stopFollowAfterReachTarget": )") + (c.stopAfterReach ? "true" : "false"),
       {0, 0, 0},
       {1, 0, 0});
  frame();
  ASSERT_TRUE(follower().reachedTarget);
  harness->find("Goal")->setWorldPosition({3, 0, 0});
  frame();
  // Switching it off and on again restarts nothing.
  follower().isRunning = false;
  frame();
  follower().isRunning = true;
  frame();
  EXPECT_EQ(mover().worldPosition().x, c.xAfterTheGoalMoves);
  EXPECT_TRUE(follower().reachedTarget);
}

INSTANTIATE_TEST_SUITE_P(Follower, AfterReach, ::testing::ValuesIn(kAfterReachCases), [](const auto& info) {
  return std::string(info.param.name);
});

TEST_F(Follower, SwitchedOffItNeitherMovesNorReaches) {
  open(R"("followX": true, "isRunning": false)", {0.95f, 0, 0}, {1, 0, 0});
  frame();
  EXPECT_EQ(mover().worldPosition().x, 0.95f);
  EXPECT_FALSE(follower().reachedTarget);
}

TEST_F(Follower, WithoutATargetListItGetsOneEmptySlotAndNeverMoves) {
  content.write(
      "scenes/Follow.json",
      sceneWith(
          R"({"name": "Mover", "position": [2, 3, 0], "components": [{"type": "FollowTarget", "followX": true}]})"));
  auto run = runHeadless({"--content", content.root().string(), "--scene", "Follow", "--frames", "5"});
  ASSERT_EQ(run.status, 0);
  const auto* dumped = dumpedComponent(run.dump, "Mover", "FollowTarget");
  ASSERT_NE(dumped, nullptr);
  EXPECT_EQ((*dumped)["traget"], nlohmann::json::array({nullptr}));
  EXPECT_EQ((*dumpedObject(run.dump, "Mover"))["position"], nlohmann::json::array({2, 3, 0}));
  EXPECT_TRUE(select(run.trace, "log").empty());
}

TEST_F(Follower, ADestroyedTargetStopsItUntilALiveOneFillsTheSlot) {
  open(R"("followX": true, "followMethod": "MOVE_TOWARD", "speed": 1)", {0, 0, 0}, {5, 0, 0});
  frame(0.5f);
  EXPECT_EQ(mover().worldPosition().x, 0.5f);
  harness->engine().destroy(harness->find("Goal")->self());
  frame(0.5f);  // the goal goes at the end of this frame
  frame(0.5f);
  frame(0.5f);
  EXPECT_EQ(mover().worldPosition().x, 1.0f);
  follower().traget[0] = harness->find("Other")->self();
  frame(0.5f);
  EXPECT_EQ(mover().worldPosition().x, 0.5f);
}

TEST_F(Follower, TheIndexChoosesTheTarget) {
  open(R"("followX": true, "tragetIndex": 1, "speed": 100)", {0, 0, 0}, {5, 0, 0});
  frame();
  EXPECT_EQ(mover().worldPosition().x, -20.0f);
}

struct OffListCase {
  const char* name;
  int index;
};

void PrintTo(const OffListCase& c, std::ostream* os) { *os << c.name; }

class IndexOffTheList : public Follower, public ::testing::WithParamInterface<OffListCase> {};

TEST_P(IndexOffTheList, MovesNothingAndIsNamedOnce) {
  open(R"("followX": true, "tragetIndex": )" + std::to_string(GetParam().index), {0, 0, 0}, {5, 0, 0});
  frame();
  frame();
  EXPECT_EQ(mover().worldPosition().x, 0.0f);
  auto logs = harness->events("log");
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0]["level"], "warning");
  EXPECT_NE(logs[0]["text"].get<std::string>().find("tragetIndex " + std::to_string(GetParam().index)),
            std::string::npos);
  EXPECT_NE(logs[0]["text"].get<std::string>().find("\"Mover\""), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Follower,
                         IndexOffTheList,
                         ::testing::Values(OffListCase{"PastTheEnd", 2}, OffListCase{"Negative", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace playtree::testing
