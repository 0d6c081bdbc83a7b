// The reward of a finished level, the same in every activity: one "win" in the trace with the
// scene and the activity, the win sound over what plays, the prize, the fade of what hides the
// finished picture, and the win reported to LevelWins. Also the matching board's and the duck's
// lifted drag, the duck's pick sound and the board's "try again" sound. Fixture boards as in matching_test,
// colouring_test and duck_test.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/celebration.h"
#include "engine/audio/sound_levels.h"
#include "engine/components/animation_controller.h"
#include "engine/components/burst.h"
#include "engine/components/sprite_renderer.h"
#include "engine/components/text.h"
#include "engine/runtime/level_wins.h"
#include "tests/activities/scene_text.h"
#include "tests/support/harness.h"

namespace playtree::testing {
namespace {

class RecordedWins : public LevelWins {
 public:
  void levelWon(std::string_view scenePath) override { won.emplace_back(scenePath); }
  bool isWon(std::string_view) const override { return false; }
  std::vector<std::string> won;
};

// "frame activity" of every win, and every sound line as "action clip".
std::vector<std::string> wins(const Harness& h) {
  std::vector<std::string> out;
  for (auto& w : h.events("win")) out.push_back(w["scene"].get<std::string>() + " " + w["activity"].get<std::string>());
  return out;
}
std::vector<std::string> sounds(const Harness& h) {
  std::vector<std::string> out;
  for (auto& s : h.events("sound"))
    out.push_back(s["action"].get<std::string>() + " " + (s["clip"].is_null() ? "-" : s["clip"].get<std::string>()));
  return out;
}

class CelebratedBoard : public ::testing::Test {
 protected:
  void SetUp() override {
    h.engine().provide<LevelWins>(recorded);
    ASSERT_TRUE(h.open("Celebrated"));
    h.frame();
    h.clearTrace();
  }
  void drag(Vec2 from, Vec2 to) {
    h.mouseDown(from.x, from.y);
    h.mouseMove((from.x + to.x) / 2, (from.y + to.y) / 2);
    h.mouseMove(to.x, to.y);
    h.mouseUp(to.x, to.y);
  }
  void finish() {
    drag({200, 700}, {800, 700});
    drag({200, 300}, {800, 300});
    h.frames(3);
  }
  Harness h{fixture("activities_matching"), Platform::Linux, 1000, 1000};
  RecordedWins recorded;
};

TEST_F(CelebratedBoard, TheWinIsCelebratedOnceOverTheLastDrop) {
  finish();
  h.frames(60);
  EXPECT_EQ(wins(h), std::vector<std::string>{"Celebrated puzzle"});
  EXPECT_EQ(recorded.won, std::vector<std::string>{"Celebrated"});
  // The drop is not cut off: the win plays beside it, and nothing stops the player.
  EXPECT_EQ(sounds(h),
            (std::vector<std::string>{"play sounds/pick.wav",
                                      "play sounds/cat-drop.wav",
                                      "play sounds/pick.wav",
                                      "play sounds/dog-drop.wav",
                                      "oneshot sounds/you-win.wav"}));
  EXPECT_TRUE(h.find("Winner")->get<AnimationController>()->getBool(Name("isRunning")));
}

TEST_F(CelebratedBoard, WhatHidesThePictureFadesOutAtTheWin) {
  Object* badge = h.find("Badge1");
  finish();
  ASSERT_NE(h.find("Badge1"), nullptr);
  h.frames(10);  // part way: fading
  const float alpha = badge->get<Text>()->color.a;
  EXPECT_GT(alpha, 0.0f);
  EXPECT_LT(alpha, 1.0f);
  h.frames(60);
  EXPECT_EQ(h.find("Badge1"), nullptr);  // gone once faded
  EXPECT_NE(h.find("Piece1"), nullptr);  // the picture stays
}

// The win's show, bound in onWin: a burst of particles from its object, flung out, falling,
// fading and gone after their time; rays that fly in from below and grow, passing their size a
// little before they settle. Once: a second celebrate() starts nothing again.
TEST_F(CelebratedBoard, TheWinSetsItsShowGoingOnce) {
  Burst& burst = *h.find("Burst")->get<Burst>();
  Object& rays = *h.find("Rays");
  const Vec3 origin = h.find("Burst")->worldPosition();
  EXPECT_EQ(rays.localScale().x, 0.0f);  // hidden until the win
  EXPECT_EQ(burst.live(), 0u);
  finish();
  ASSERT_EQ(burst.live(), 12u);
  ASSERT_EQ(h.find("Burst")->children().size(), 12u);
  std::set<std::uint32_t> tints;
  float farthest = 0, largestRays = 0;
  for (int frame = 0; frame < 60; ++frame) {
    if (frame == 10) {
      EXPECT_LT(rays.localPosition().y, -0.5f) << "the rays fly in from below";
    }
    h.frame();
    largestRays = std::max(largestRays, rays.localScale().x);
  }
  for (const ObjectRef& p : h.find("Burst")->children()) {
    const Vec3 at = p.get()->worldPosition();
    farthest = std::max(farthest, std::hypot(at.x - origin.x, at.y - origin.y));
    const Color c = p.get()->get<SpriteRenderer>()->color;
    tints.insert(std::uint32_t(c.r * 255) << 16 | std::uint32_t(c.g * 255) << 8 | std::uint32_t(c.b * 255));
    EXPECT_EQ(p.get()->get<SpriteRenderer>()->order, 30);
  }
  EXPECT_GT(farthest, 2.0f);
  EXPECT_GT(tints.size(), 3u);
  EXPECT_GT(largestRays, 2.05f);  // past its size on the way
  EXPECT_FLOAT_EQ(rays.localScale().x, 2.0f);
  EXPECT_FLOAT_EQ(rays.localPosition().y, 0.0f);
  h.frames(70);  // two seconds from the win: faded and gone
  EXPECT_EQ(burst.live(), 0u);
  EXPECT_TRUE(h.find("Burst")->children().empty());
  h.find("Celebration")->get<activities::Celebration>()->celebrate();
  h.frame();
  EXPECT_EQ(burst.live(), 0u);
}

// A flight cut short (its parameter turned off on the way) lands at once, at its full size.
TEST_F(CelebratedBoard, RaysTurnedOffInFlightLandInTheirPlace) {
  Object& rays = *h.find("Rays");
  finish();
  h.frames(5);
  ASSERT_LT(rays.localPosition().y, -0.5f);
  rays.get<AnimationController>()->setBool(Name("isRunning"), false);
  h.frame();
  EXPECT_FLOAT_EQ(rays.localPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(rays.localScale().x, 2.0f);
}

// With the grown-ups' sounds off the win is silent, and the show goes on.
TEST(CelebratedQuietly, WithSoundsOffTheWinMakesNoSoundAndStillShows) {
  struct SoundsOff : SoundLevels {
    SoundLevel levelFor(const Object&) const override { return {false, 1}; }
  } off;
  Harness h{fixture("activities_matching"), Platform::Linux, 1000, 1000};
  h.engine().provide<SoundLevels>(off);
  ASSERT_TRUE(h.open("Celebrated"));
  h.frame();
  auto drag = [&](Vec2 from, Vec2 to) {
    h.mouseDown(from.x, from.y);
    h.mouseMove(to.x, to.y);
    h.mouseUp(to.x, to.y);
  };
  drag({200, 700}, {800, 700});
  drag({200, 300}, {800, 300});
  h.frames(3);
  EXPECT_EQ(wins(h), std::vector<std::string>{"Celebrated puzzle"});
  EXPECT_EQ(sounds(h), std::vector<std::string>{});
  EXPECT_EQ(h.find("Burst")->get<Burst>()->live(), 12u);
}

TEST_F(CelebratedBoard, ADraggedPieceIsLiftedAboveTheOthersAndSettlesBackWhenDropped) {
  Object& piece = *h.find("Piece1");
  const Vec3 rest = piece.localScale();
  h.mouseDown(200, 700);
  h.mouseMove(500, 600);
  EXPECT_EQ(piece.get<SpriteRenderer>()->order, 42);
  EXPECT_GT(piece.get<SpriteRenderer>()->order, h.find("Piece2")->get<SpriteRenderer>()->order);
  EXPECT_FLOAT_EQ(piece.localScale().x, rest.x * 1.1f);
  ASSERT_NE(h.find("Shadow1"), nullptr);  // the soft shadow shows
  EXPECT_EQ(h.find("Shadow1")->get<SpriteRenderer>()->order, 41);
  EXPECT_EQ(h.find("Badge1")->get<Text>()->order, 43);
  h.mouseUp(500, 600);
  EXPECT_EQ(piece.get<SpriteRenderer>()->order, 2);
  EXPECT_EQ(h.find("Badge1")->get<Text>()->order, 3);
  EXPECT_EQ(piece.localScale(), rest);
  EXPECT_EQ(h.find("Shadow1"), nullptr);
}

TEST_F(CelebratedBoard, AWrongDropSaysTryAgainAndATapDoesNot) {
  drag({200, 700}, {500, 500});  // let go in the middle: it glides home
  h.mouseDown(200, 300);         // Piece2 only tapped, where it rests
  h.mouseUp(200, 300);
  EXPECT_EQ(sounds(h),
            (std::vector<std::string>{"play sounds/pick.wav", "play sounds/retry.wav", "play sounds/pick.wav"}));
  EXPECT_TRUE(wins(h).empty());
}

// Colouring: swatches Red (100, 100) and Blue (200, 100); parts CatHead (500, 700), CatBody (500, 400).
TEST(CelebratedColouring, FinishedWhenEveryPartIsColouredAndGoesOnWithoutASecondWin) {
  Harness h(fixture("activities_colouring"), Platform::Linux, 1000, 1000);
  ASSERT_TRUE(h.open("Celebrated"));
  auto tap = [&](float x, float y) {
    h.mouseDown(x, y);
    h.mouseUp(x, y);
  };
  tap(100, 100);
  tap(500, 700);
  tap(500, 700);  // the same part again: still one of two
  EXPECT_TRUE(wins(h).empty());
  tap(200, 100);
  tap(500, 400);
  EXPECT_EQ(wins(h), std::vector<std::string>{"Celebrated colouring"});
  tap(100, 100);
  tap(500, 400);  // recolouring after the win
  EXPECT_EQ(h.find("CatBody")->get<SpriteRenderer>()->color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(wins(h).size(), 1u);
  auto all = sounds(h);
  EXPECT_EQ(std::count(all.begin(), all.end(), "play sounds/pick.wav"), 3);  // each colour picked
  EXPECT_EQ(std::count(all.begin(), all.end(), "oneshot sounds/you-win.wav"), 1);
}

// Duck: the six parts onto their silhouettes, through their drop operations.
TEST(CelebratedDuck, FinishedWhenTheSixthPartIsInPlace) {
  Harness h(fixture("activities_duck"), Platform::Linux, 1000, 1000);
  ASSERT_TRUE(h.open("Celebrated"));
  h.frame();
  const std::pair<const char*, const char*> parts[] = {{"Glava", "DropGlava"},
                                                       {"Chovka", "DropChovka"},
                                                       {"Tqlo", "DropTqlo"},
                                                       {"Opaska", "DropOpaska"},
                                                       {"Krak", "DropKrak"},
                                                       {"Krak2", "DropKrak2"}};
  for (const auto& [part, drop] : parts) {
    EXPECT_TRUE(wins(h).empty()) << part;
    Object* silhouette = h.find(std::string(part) + "Black");
    h.find(part)->setWorldPosition(silhouette->worldPosition());
    h.engine().send(h.find("Manager")->self(), Name(drop), {}, true);
  }
  EXPECT_EQ(wins(h), std::vector<std::string>{"Celebrated duck"});
  h.engine().send(h.find("Manager")->self(), Name("DropGlava"), {}, true);  // placed again: no second win
  EXPECT_EQ(wins(h).size(), 1u);
}

// Duck: Glava (the head) rests at (120, 600), Chovka (the beak) at (120, 450); both drawn at order 2.
TEST(CelebratedDuck, ADraggedPartIsPickedUpWithASoundLiftedAndSettlesBackWhenDropped) {
  Harness h(fixture("activities_duck"), Platform::Linux, 1000, 1000);
  ASSERT_TRUE(h.open("Celebrated"));
  h.frame();
  Object& head = *h.find("Glava");
  const Vec3 rest = head.localScale();
  struct Step {
    const char* what;
    std::function<void()> input;
    std::int32_t order;
    float scale;                      // of the rest scale
    std::vector<std::string> sounds;  // every sound so far
  };
  const std::string pick = "play sounds/duck-pick.wav", miss = "play sounds/duck-no.wav";
  const std::vector<Step> steps = {
      {"a press alone lifts nothing", [&] { h.mouseDown(120, 600); }, 2, 1, {}},
      {"the first move picks it up", [&] { h.mouseMove(300, 500); }, 42, 1.1f, {pick}},
      {"later moves do not pick it up again", [&] { h.mouseMove(400, 400); }, 42, 1.1f, {pick}},
      {"let go away from its place, it settles back", [&] { h.mouseUp(400, 400); }, 2, 1, {pick, miss}},
      {"a tap on another part judges it without a pick",
       [&] { h.mouseDown(120, 450), h.mouseUp(120, 450); },
       2,
       1,
       {pick, miss, miss}},
      {"a second drag picks up again",
       [&] { h.mouseDown(120, 600), h.mouseMove(200, 600); },
       42,
       1.1f,
       {pick, miss, miss, pick}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.input();
    EXPECT_EQ(head.get<SpriteRenderer>()->order, step.order);
    EXPECT_FLOAT_EQ(head.localScale().x, rest.x * step.scale);
    EXPECT_EQ(h.find("Chovka")->get<SpriteRenderer>()->order, 2);
    EXPECT_EQ(sounds(h), step.sounds);
  }
}

}  // namespace
}  // namespace playtree::testing
