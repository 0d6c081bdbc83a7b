// The bundled pack played with a small child's habits: fast repeated taps move one screen, a tap
// or a key never leaves the game (only a held quit does), every tap clicks, and each activity's
// level celebrates its end once. At 1280x720, as the runner opens it by default; the brush on
// every screen shape the validator checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "activities/colouring.h"
#include "engine/components/control.h"
#include "engine/components/sprite_renderer.h"
#include "engine/render/sprite_placement.h"
#include "navigation/catalogue.h"
#include "session/game_types.h"
#include "tests/pack/finished_view.h"
#include "tests/support/drawn_area.h"
#include "tests/support/harness.h"
#include "tools/playtest/pointer_driver.h"
#include "tools/playtest/solver.h"

namespace playtree::testing {
namespace {

const std::string kPack = PLAYTREE_PACK_DIR;

std::vector<std::string> loads(const RunResult& run) {
  std::vector<std::string> out;
  for (const auto& line : select(run.trace, "load")) out.push_back(line["path"]);
  return out;
}

bool quits(const RunResult& run) { return !select(run.trace, "quit").empty(); }

TEST(ChildHabits, ATripleTapOnNextMovesOneLevel) {
  for (const char* platform : {"linux", "android"}) {
    RunResult run = runHeadless({"--content", kPack, "--scene", "Scenes/Levels/Level01", "--platform", platform},
                                "1 tap Next\n4 tap Next\n7 tap Next\n");
    EXPECT_EQ(loads(run), (std::vector<std::string>{"Scenes/Levels/Level01", "Scenes/Levels/Level02"})) << platform;
  }
}

TEST(ChildHabits, NoTapOrKeyOnTheTopScenesQuitsAndAHeldQuitDoes) {
  struct Case {
    const char* scene;
    const char* script;
    bool quit;
  };
  const Case cases[] = {
      {"MainMenu", "1 tap ButtonQuit\n40 tap ButtonQuit\n80 tap ButtonQuit\n", false},
      {"MainMenu", "1 key escape\n40 key escape\n", false},
      {"Languages", "1 tap ButtonQuit\n", false},
      {"MainMenu", "1 mouse down 64 655\n100 mouse up 64 655\n", false},  // a second and a half
      {"MainMenu", "1 mouse down 64 655\n130 mouse up 64 655\n", true},   // over two seconds
  };
  for (const Case& c : cases) {
    RunResult run = runHeadless({"--content", kPack, "--scene", c.scene, "--frames", "160"}, c.script);
    EXPECT_EQ(quits(run), c.quit) << c.scene << ": " << c.script;
  }
}

TEST(ChildHabits, EscapeOnTheLanguageScreenGoesBackToTheMainMenu) {
  RunResult run = runHeadless({"--content", kPack, "--scene", "Languages"}, "1 key escape\n");
  EXPECT_EQ(loads(run), (std::vector<std::string>{"Languages", "MainMenu"}));
  EXPECT_FALSE(quits(run));
}

TEST(ChildHabits, EveryTapOnAControlOrButtonClicks) {
  int checked = 0;
  for (const char* scene : {"MainMenu", "Languages", "Scenes/Main/SelectLevel", "Scenes/Levels/Level01"}) {
    for (const char* object : {"Back", "ButtonDraw", "ButtonPlay", "English", "Next"}) {
      RunResult run =
          runHeadless({"--content", kPack, "--scene", scene, "--frames", "3"}, std::string("1 tap ") + object + "\n");
      if (loads(run).size() < 2) continue;  // not in this scene
      ++checked;
      bool clicked = false;
      for (const auto& s : select(run.trace, "sound")) clicked |= s["clip"] == "sounds/click.wav";
      EXPECT_TRUE(clicked) << scene << ": " << object;
    }
  }
  EXPECT_EQ(checked, 7);  // Draw and Play; Draw and English; Back; Back and Next
}

// Every level played to its end at 1280x720 shows its prize clear of the finished picture, with
// its frames and badges faded (the other screen shapes: ScreenShapes.EveryLevelPlaysToItsEnd).
TEST(ChildHabits, EveryFinishedLevelShowsItsPrizeClearOfThePicture) {
  tools::PointerDriver driver{app::gameTypes(), kPack};
  int levels = 0;
  for (const auto& entry : navigation::catalogue()) {
    if (entry.layer != navigation::Layer::Level) continue;
    const std::string scene(entry.path);
    ASSERT_TRUE(tools::solveLevel(driver, scene).solved) << scene;
    ++levels;
    for (const std::string& problem : finishedViewProblems(driver)) ADD_FAILURE() << scene << ": " << problem;
  }
  EXPECT_EQ(levels, 910);
}

// Escape (the phone's back key) is "one screen back" in every bundled scene: it opens what a tap
// on the scene's back control opens ("ButtonClose" on the language screen); on the main menu,
// whose only way out is the held quit button, it shows the hold hint and leaves nothing.
TEST(ChildHabits, EscapeDoesWhatTheBackControlDoesInEveryScene) {
  Harness h(kPack, Platform::Linux, 1280, 720);
  h.engine().log().setQuiet(true);
  auto afterEscape = [&](const std::string& scene) {
    EXPECT_TRUE(h.open(scene));
    h.frame();
    RawInput key;
    key.escape = true;
    h.frame(key);
    h.frames(2);
    return h.engine().scenePath();
  };
  auto afterTap = [&](const std::string& scene, const std::string& control) -> std::string {
    EXPECT_TRUE(h.open(scene));
    h.frame();
    const Object* back = h.find(control);
    if (!back) return "no control \"" + control + "\"";
    const auto at = screenPointAndUnitOf(h.engine(), *back);
    if (!at) return "the control is not on the screen";
    h.mouseDown(at->x, at->y);
    h.mouseUp(at->x, at->y);
    h.frames(2);
    return h.engine().scenePath();
  };
  int checked = 0;
  for (const auto& entry : navigation::catalogue()) {
    const std::string scene(entry.path);
    if (scene == "MainMenu") continue;
    const std::string tapped = afterTap(scene, scene == "Languages" ? "ButtonClose" : "Back");
    EXPECT_NE(tapped, scene) << scene << ": the back control goes nowhere";
    EXPECT_EQ(afterEscape(scene), tapped) << scene;
    EXPECT_FALSE(h.engine().quitRequested()) << scene;
    ++checked;
  }
  EXPECT_EQ(checked, 961);
  EXPECT_EQ(afterEscape("MainMenu"), "MainMenu");
  EXPECT_FALSE(h.engine().quitRequested());
  ASSERT_NE(h.find("ButtonQuitHint"), nullptr);  // shown
  EXPECT_TRUE(h.find("ButtonQuitHint")->activeInHierarchy());
}

// A duck part picked up answers with a sound and is drawn over every other part of the duck, as a
// dragged puzzle piece is over the other pieces; let go, it is drawn as before.
TEST(ChildHabits, ADraggedDuckPartSoundsAndIsDrawnOverTheWholeDuck) {
  Harness h(kPack, Platform::Linux, 1280, 720);
  ASSERT_TRUE(h.open("Stickers 2d/Scenes/Menu3/Puzzle06"));
  h.frame();
  Object& leg = *h.find("Krak");
  const std::int32_t resting = leg.get<SpriteRenderer>()->order;
  h.clearTrace();
  h.mouseDown(1010, 160);  // the leg where it waits, on the 1280x720 layer
  h.mouseMove(800, 250);
  h.mouseMove(614, 331);  // over the body's place
  std::int32_t highestOther = -1;
  for (const ObjectRef& part : h.find("Duck")->children())
    if (part.get() != &leg) highestOther = std::max(highestOther, part->get<SpriteRenderer>()->order);
  EXPECT_GT(leg.get<SpriteRenderer>()->order, highestOther);
  bool picked = false;
  for (const auto& s : h.events("sound")) picked |= s["clip"] == "sounds/pick.wav";
  EXPECT_TRUE(picked);
  h.mouseUp(614, 331);
  EXPECT_EQ(leg.get<SpriteRenderer>()->order, resting);
}

// Wherever the pointer rests, no picture of the brush covers the point it is about to colour, all
// of them stay on the screen, and every control with a picture is drawn over them.
TEST(ChildHabits, TheBrushLeavesThePointItColoursInViewAndKeepsUnderTheControls) {
  struct Screen {
    int w, h;
  };
  const Screen screens[] = {{1280, 720}, {1024, 768}, {1280, 800}, {720, 1280}, {2400, 1080}};
  const float spots[] = {0.002f, 0.25f, 0.5f, 0.75f, 0.998f};  // shares of the width and height
  for (const char* scene : {"Draw1", "ArDraw7"}) {
    for (const Screen& screen : screens) {
      SCOPED_TRACE(std::string(scene) + " at " + std::to_string(screen.w) + "x" + std::to_string(screen.h));
      Harness h(kPack, Platform::Linux, screen.w, screen.h);
      ASSERT_TRUE(h.open(scene));
      const Object* brush = nullptr;
      int lowestControl = 1 << 30;
      h.engine().forEachInSceneOrder([&](Object& o) {
        if (o.get<activities::Brush>()) brush = &o;
        if (o.get<Control>() && o.get<SpriteRenderer>())
          lowestControl = std::min(lowestControl, o.get<SpriteRenderer>()->order);
      });
      ASSERT_NE(brush, nullptr);
      ASSERT_FALSE(brush->children().empty());
      for (float sx : spots) {
        for (float sy : spots) {
          const float x = sx * screen.w, y = sy * screen.h;
          h.mouseMove(x, y);
          for (const ObjectRef& child : brush->children()) {
            const SpriteRenderer& picture = *child->get<SpriteRenderer>();
            EXPECT_LT(picture.order, lowestControl) << child->name;
            ASSERT_TRUE(picture.sprite.rect) << child->name << ": the test measures a picture by its rectangle";
            const auto drawn = drawnArea(h.engine(), *child.get(), picture.sprite.rect->w, picture.sprite.rect->h);
            ASSERT_TRUE(drawn);
            const std::string where =
                child->name + " with the pointer at " + std::to_string(x) + ", " + std::to_string(y);
            EXPECT_FALSE(drawn->covers(x, y)) << where << " covers the point";
            EXPECT_TRUE(drawn->within(screen.w, screen.h)) << where << " leaves the screen";
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace playtree::testing
