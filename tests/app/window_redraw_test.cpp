// The window presents a frame only when it shows something new: a still scene presents nothing
// after its first frame (and one more where a picture drawn smaller than it is settles on its copy
// at that size), a change presents exactly one, a running animation every frame, and a resized
// window is drawn again at once.
#include <SDL.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "app/window/screen.h"
#include "app/window_player.h"
#include "engine/audio/sdl_mixer_audio.h"
#include "engine/components/animation_controller.h"
#include "engine/components/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "tests/app/window_support.h"

namespace playtree::testing {
namespace {

// The player is a member, so it is constructed for each test but opens its window only when the
// test asks for it.
class WindowRedrawTest : public WindowTest {
 protected:
  // Opened on the pulse scene with the events of a new window taken; the presents from now on.
  bool open() {
    // The result is turned round here: the player's open() gives a problem on failure, while this
    // one gives true on success.
    if (player.open()) return false;
    for (int i = 0; i < 5; ++i) player.frame();
    presentedBefore = player.presentedFrames();
    return true;
  }
  // Runs the given number of frames and returns how many of them reached the window; a frame that
  // is run need not be presented.
  long presentsOver(int frames) {
    long before = player.presentedFrames();
    for (int i = 0; i < frames; ++i) player.frame();
    return player.presentedFrames() - before;
  }
  // Throws when no root has the name, which GoogleTest reports as a failure of the running test.
  Object& object(const std::string& name) {
    for (const ObjectRef& root : player.engine().roots())
      if (root->name == name) return *root.get();
    throw std::runtime_error("no object " + name);
  }
  app::WindowPlayer player{windowOptions("window_pixels", "Pulse"), openMixerAudio};
  long presentedBefore = 0;
};

TEST_F(WindowRedrawTest, AStillScenePresentsOnlyItsFirstFrame) {
  // Calls the player directly, because the fixture's open() would already have used up the first
  // frame that is to be counted.
  ASSERT_TRUE(player.open() == std::nullopt);
  player.frame();
  EXPECT_EQ(player.presentedFrames(), 1);
  for (int i = 0; i < 20; ++i) player.frame();
  // The late exposure may fall anywhere in these frames, so one extra present is allowed here and
  // none in the next twenty.
  EXPECT_LE(player.presentedFrames(), 2) << "at most once more, for the window's first exposure";
  EXPECT_EQ(presentsOver(20), 0);
}

TEST_F(WindowRedrawTest, EachVisibleChangePresentsExactlyOneFrame) {
  struct Case {
    const char* what;
    // The changes are made one after another on the same object and are not undone, so "shown
    // again" depends on "hidden" before it.
    std::function<void(Object&)> change;
  };
  const std::vector<Case> cases = {
      {"a move",
       [](Object& o) {
         o.setLocalPosition(o.localPosition() + Vec3{0.5f, 0, 0});
       }},
      {"a new scale",
       [](Object& o) {
         o.setLocalScale({2, 2, 1});
       }},
      {"a new colour",
       [](Object& o) {
         o.get<SpriteRenderer>()->color = {0, 1, 0, 1};
       }},
      {"a new picture",
       [](Object& o) {
         o.get<SpriteRenderer>()->sprite = Sprite{"pictures/blue.png", {}};
       }},
      {"a new order", [](Object& o) { o.get<SpriteRenderer>()->order = 5; }},
      {"hidden", [](Object& o) { o.setActive(false); }},
      {"shown again", [](Object& o) { o.setActive(true); }},
  };
  ASSERT_TRUE(open());
  for (const Case& c : cases) {
    c.change(object("Still"));
    // One of the ten frames shows the change; more would mean that the scene still counts as
    // changed after it was drawn.
    EXPECT_EQ(presentsOver(10), 1) << c.what;
  }
}

TEST_F(WindowRedrawTest, ARunningAnimationPresentsEveryFrameAndAStoppedOneNone) {
  ASSERT_TRUE(open());
  auto* animator = object("Star").get<AnimationController>();
  animator->setBool(Name("isRunning"), true);
  EXPECT_EQ(presentsOver(30), 30);
  animator->setBool(Name("isRunning"), false);
  // Back at rest, and, where the window makes drawn-size copies (not on SDL's software renderer),
  // once more when the star, drawn smaller than its picture, settles on its copy.
  SDL_RendererInfo info;
  ASSERT_EQ(SDL_GetRendererInfo(player.screen().renderer(), &info), 0);
  EXPECT_EQ(presentsOver(30), (info.flags & SDL_RENDERER_SOFTWARE) ? 1 : 2) << "the star back at rest";
  EXPECT_EQ(presentsOver(30), 0) << "and still";
}

TEST_F(WindowRedrawTest, AResizedWindowIsDrawnAgain) {
  ASSERT_TRUE(open());
  SDL_SetWindowSize(player.screen().window(), 1000, 700);
  long presents = 0;
  // Goes a frame at a time and ends at the first present, since the resize may take several frames
  // to arrive.
  for (int i = 0; i < 30 && presents == 0; ++i) presents += presentsOver(1);
  EXPECT_GE(presents, 1);
  // Makes sure that the present came with the new size and not from some other redraw.
  EXPECT_EQ(player.engine().screenWidth(), 1000);
}

}  // namespace
}  // namespace playtree::testing
