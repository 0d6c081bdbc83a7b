// Colour filling on the fixture picture (1000 × 1000 pixels, camera size 5): swatches Red, Blue
// and Yellow at pixels (100, 100), (200, 100), (300, 100); parts CatHead at (500, 700) and CatBody
// (starting grey) at (500, 400); the Outline, tagged otherwise, at (900, 900). The brush starts
// loaded with white.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/colouring.h"
#include "activities/filling_handler.h"
#include "engine/components/sprite_renderer.h"
#include "tests/activities/scene_text.h"
#include "tests/support/drawn_area.h"
#include "tests/support/harness.h"

namespace playtree::testing {
namespace {

using activities::Brush;
using activities::FillingHandler;
using json = nlohmann::json;

const json kWhite = {1, 1, 1, 1};
const json kGrey = {0.5, 0.5, 0.5, 1};
const json kRed = {1, 0, 0, 1};
const json kBlue = {0, 0, 1, 1};
const json kYellow = {1, 0.9, 0.1, 1};

struct TapCase {
  const char* name;
  std::vector<std::string> taps;  // object names, or "nothing" for a tap on empty space
  json head, body, brush, tip;    // colours afterwards
  int fills;                      // fill sounds played
};

void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

const std::vector<TapCase> kTapCases = {
    {"APartBeforeAnySwatchTakesTheStartingColour", {"CatBody"}, kWhite, kWhite, kWhite, kWhite, 1},
    {"ASwatchLoadsTheBrushAndTheTipSilently", {"Red"}, kWhite, kGrey, kRed, kRed, 0},
    {"APartTakesTheLoadedColour", {"Red", "CatHead"}, kRed, kGrey, kRed, kRed, 1},
    {"TheLastSwatchWins", {"Red", "CatHead", "Blue", "CatBody", "CatHead"}, kBlue, kBlue, kBlue, kBlue, 3},
    {"ARepaintInTheSameColourStillSounds", {"Yellow", "CatBody", "CatBody"}, kWhite, kYellow, kYellow, kYellow, 2},
    {"OtherTagsAndEmptySpaceDoNothing",
     {"Outline", "nothing", "Blue", "Outline", "nothing"},
     kWhite,
     kGrey,
     kBlue,
     kBlue,
     0},
};

class Taps : public ::testing::TestWithParam<TapCase> {};

TEST_P(Taps, PaintAsTheBrushIsLoaded) {
  const TapCase& c = GetParam();
  std::string script;
  int frame = 2;
  for (const std::string& tap : c.taps) {
    script += std::to_string(frame) + (tap == "nothing" ? " mouse down 800 500\n" : " tap " + tap + "\n");
    if (tap == "nothing") script += std::to_string(frame + 1) + " mouse up 800 500\n";
    frame += 2;
  }
  auto run = runHeadless({"--content",
                          fixture("activities_colouring"),
                          "--scene",
                          "Colouring",
                          "--frames",
                          std::to_string(frame + 1),
                          "--size",
                          "1000x1000"},
                         script);
  ASSERT_EQ(run.status, 0);
  auto colour = [&](const std::string& name) { return (*dumpedComponent(run.dump, name, "SpriteRenderer"))["color"]; };
  EXPECT_EQ(colour("CatHead"), c.head);
  EXPECT_EQ(colour("CatBody"), c.body);
  EXPECT_EQ((*dumpedComponent(run.dump, "Brush", "Brush"))["currentColor"], c.brush);
  EXPECT_EQ(colour("BrushTip"), c.tip);
  EXPECT_EQ(colour("BrushHandle"), kWhite);  // only the first child shows the colour
  int fills = 0;
  for (auto& s : select(run.trace, "sound")) {
    EXPECT_EQ(s["object"], "Main Camera");  // the player taken from the camera
    EXPECT_EQ(s["action"], "play");
    EXPECT_EQ(s["clip"], "sounds/fill.wav");
    ++fills;
  }
  EXPECT_EQ(fills, c.fills);
}

INSTANTIATE_TEST_SUITE_P(Colouring, Taps, ::testing::ValuesIn(kTapCases), [](const auto& info) {
  return std::string(info.param.name);
});

struct PointerStep {
  const char* what;
  RawInput raw;
  Vec3 brushAt;  // world: pixel / 100 − 5, depth −5
};

RawInput mouse(float x, float y, bool down = false, bool up = false) {
  RawInput raw;
  raw.mouseMoved = true;
  raw.mousePosition = {x, y};
  raw.mouseDown = down;
  raw.mouseUp = up;
  return raw;
}

TEST(Colouring, TheBrushStandsAtThePointerEveryFramePressedOrNot) {
  Harness h(fixture("activities_colouring"), Platform::Linux, 1000, 1000);
  ASSERT_TRUE(h.open("Colouring"));
  const std::vector<PointerStep> steps = {
      {"before any movement", {}, {-5, -5, -5}},
      {"a move", mouse(650, 250), {1.5f, -2.5f, -5}},
      {"a press on empty space", mouse(800, 500, true), {3, 0, -5}},
      {"a move while held", mouse(120, 980), {-3.8f, 4.8f, -5}},
      {"a release", mouse(500, 500, false, true), {0, 0, -5}},
      {"a frame without input", {}, {0, 0, -5}},
  };
  for (const PointerStep& step : steps) {
    SCOPED_TRACE(step.what);
    h.frame(step.raw);
    Vec3 at = h.find("Brush")->worldPosition();
    EXPECT_NEAR(at.x, step.brushAt.x, 1e-5);
    EXPECT_NEAR(at.y, step.brushAt.y, 1e-5);
    EXPECT_EQ(at.z, -5.0f);
    Vec3 postion = h.find("Painter")->get<FillingHandler>()->Postion;
    EXPECT_NEAR(postion.x, step.brushAt.x, 1e-5);
    EXPECT_NEAR(postion.y, step.brushAt.y, 1e-5);
    EXPECT_EQ(postion.z, -5.0f);
    Vec3 tip = h.find("BrushTip")->worldPosition();  // the children come along
    EXPECT_NEAR(tip.x, step.brushAt.x + 0.2f, 1e-5);
  }
}

TEST(Colouring, TheTapIsTestedWhereThePointerIsInThatFrame) {
  Harness h(fixture("activities_colouring"), Platform::Linux, 1000, 1000);
  ASSERT_TRUE(h.open("Colouring"));
  h.mouseMove(100, 100);  // resting over Red loads nothing
  EXPECT_EQ(h.find("Brush")->get<Brush>()->currentColor, (Color{1, 1, 1, 1}));
  h.mouseDown(200, 100);  // moved onto Blue and pressed in one frame
  EXPECT_EQ(h.find("Brush")->get<Brush>()->currentColor, (Color{0, 0, 1, 1}));
  h.mouseUp(500, 700);  // a release over a part paints nothing
  EXPECT_EQ(h.find("CatHead")->get<SpriteRenderer>()->color, (Color{1, 1, 1, 1}));
}

// "Reaching": the brush reaches 1.1 units up and to the right; its one picture, taken as 100 × 100
// pixels (one unit), stands 0.55 units up and right of the point. Pointer pixels on the 1000 × 1000
// screen; the brush turns over where the picture would leave the screen, and back.
struct ReachStep {
  const char* what;
  float x, y;
  float turnX, turnY;  // the brush's scale afterwards
};

TEST(Colouring, ABrushWithAReachKeepsItsPictureBesideThePointerAndOnTheScreen) {
  Harness h(fixture("activities_colouring"), Platform::Linux, 1000, 1000);
  ASSERT_TRUE(h.open("Reaching"));
  const std::vector<ReachStep> steps = {
      {"the middle", 500, 500, 1, 1},
      {"the right edge", 950, 500, -1, 1},
      {"the top edge", 500, 950, 1, -1},
      {"the top right corner", 995, 995, -1, -1},
      {"back to the middle", 500, 500, 1, 1},
      {"the lower left corner", 5, 5, 1, 1},
      {"just room on the right", 889, 889, 1, 1},
      {"just no room on the right", 911, 911, -1, -1},
  };
  for (const ReachStep& step : steps) {
    SCOPED_TRACE(step.what);
    h.mouseMove(step.x, step.y);
    const Object& brush = *h.find("Brush");
    EXPECT_NEAR(brush.worldPosition().x, step.x / 100 - 5, 1e-5);  // the brush itself stays at the pointer
    EXPECT_EQ(brush.localScale().x, step.turnX);
    EXPECT_EQ(brush.localScale().y, step.turnY);
    const auto drawn = drawnArea(h.engine(), *h.find("BrushTip"), 100, 100);
    ASSERT_TRUE(drawn);
    EXPECT_FALSE(drawn->covers(step.x, step.y)) << "the picture hides the point";
    EXPECT_TRUE(drawn->within(1000, 1000));
  }
}

TEST(Colouring, ABrushWithoutAReachNeverTurns) {
  Harness h(fixture("activities_colouring"), Platform::Linux, 1000, 1000);
  ASSERT_TRUE(h.open("Colouring"));
  for (float at : {995.0f, 5.0f}) {
    h.mouseMove(at, at);
    EXPECT_EQ(h.find("Brush")->localScale(), (Vec3{1, 1, 1})) << at;
  }
}

// "Marked" is "Colouring" with the opt-in fields on: the brush starts loaded with red and waits
// at (2, −3); a press within 0.5 units of a part paints the nearest; the object "Mark" stands on
// the swatch whose colour the brush holds, and that swatch is drawn 1.5 times its size.
TEST(Colouring, ThePickedSwatchIsMarkedAndEnlargedUntilAnotherIsPicked) {
  Harness h(fixture("activities_colouring"), Platform::Linux, 1000, 1000);
  ASSERT_TRUE(h.open("Marked"));
  struct Step {
    const char* what;
    float x, y;  // a tap there, or none at (0, 0)
    const char* marked;
  };
  const Step steps[] = {
      {"at the start, the brush's own colour", 0, 0, "Red"},
      {"a part painted", 500, 700, "Red"},
      {"another swatch", 200, 100, "Blue"},
      {"the same swatch again", 200, 100, "Blue"},
      {"a third", 300, 100, "Yellow"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.x > 0) {
      h.mouseDown(step.x, step.y);
      h.mouseUp(step.x, step.y);
    } else {
      h.frame({});
    }
    const Vec3 mark = h.find("Mark")->worldPosition(), swatch = h.find(step.marked)->worldPosition();
    EXPECT_TRUE(h.find("Mark")->activeSelf());
    EXPECT_NEAR(mark.x, swatch.x, 1e-5);
    EXPECT_NEAR(mark.y, swatch.y, 1e-5);
    EXPECT_EQ(mark.z, 1.0f);
    for (const char* name : {"Red", "Blue", "Yellow"})
      EXPECT_EQ(h.find(name)->localScale().x, std::string(name) == step.marked ? 1.5f : 1.0f) << name;
  }
}

TEST(Colouring, APressBesideThePartsPaintsTheNearestWithinReach) {
  // CatHead is a circle of radius 1 round (0, 2), pixels (500, 700) and 100 pixels; CatBody a box
  // from y −2 to 0 (pixels 300 to 500), x −1.5 to 1.5.
  struct Case {
    const char* what;
    float x, y;
    const char* painted;  // or nullptr
  };
  const Case cases[] = {
      {"just above the head", 500, 840, "CatHead"},
      {"between them, nearer the body", 500, 530, "CatBody"},
      {"between them, nearer the head", 500, 585, "CatHead"},
      {"beyond the reach", 500, 880, nullptr},
      {"on a part, as always", 500, 400, "CatBody"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h(fixture("activities_colouring"), Platform::Linux, 1000, 1000);
    ASSERT_TRUE(h.open("Marked"));
    h.mouseDown(c.x, c.y);
    const bool head = h.find("CatHead")->get<SpriteRenderer>()->color == Color{1, 0, 0, 1};
    const bool body = h.find("CatBody")->get<SpriteRenderer>()->color == Color{1, 0, 0, 1};
    EXPECT_EQ(head, c.painted && std::string(c.painted) == "CatHead");
    EXPECT_EQ(body, c.painted && std::string(c.painted) == "CatBody");
  }
  // Without a reach (the default) a press beside the parts paints nothing, as before.
  Harness h(fixture("activities_colouring"), Platform::Linux, 1000, 1000);
  ASSERT_TRUE(h.open("Colouring"));
  h.mouseDown(500, 840);
  EXPECT_EQ(h.find("CatHead")->get<SpriteRenderer>()->color, (Color{1, 1, 1, 1}));
}

TEST(Colouring, AWaitingBrushStaysWhereTheSceneSetItUntilThePointerComes) {
  Harness h(fixture("activities_colouring"), Platform::Linux, 1000, 1000);
  ASSERT_TRUE(h.open("Marked"));
  for (int i = 0; i < 3; ++i) h.frame({});
  EXPECT_EQ(h.find("Brush")->worldPosition(), (Vec3{2, -3, -5}));
  h.mouseMove(650, 250);
  EXPECT_NEAR(h.find("Brush")->worldPosition().x, 1.5f, 1e-5);
  EXPECT_NEAR(h.find("Brush")->worldPosition().y, -2.5f, 1e-5);
}

}  // namespace
}  // namespace playtree::testing
