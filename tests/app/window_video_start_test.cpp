// What the window's video start tells software OpenGL: a thread a full-HD screen's worth of
// display to draw on (none beyond the program's own up to that), and the user's own choice kept.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "app/window/video_start.h"
#include "app/window_player.h"
#include "engine/audio/sdl_mixer_audio.h"
#include "tests/app/window_support.h"

namespace playtree::testing {
namespace {

TEST(SoftwareRasterThreads, FollowTheDisplaysPixels) {
  struct Case {
    long pixels;
    int threads;
  };
  const Case cases[] = {
      {0, 0},            // a display that says nothing
      {1280L * 720, 0},  // drawn by the program's own thread
      {1920L * 1080, 0},
      {1920L * 1080 + 1, 2},  // one helper would only wait with the program's thread
      {2560L * 1440, 2},
      {3840L * 2160, 4},
      {7680L * 4320, 16},
      {15360L * 8640, 16},  // as many as the rasteriser takes
  };
  for (const Case& c : cases) EXPECT_EQ(app::softwareRasterThreads(c.pixels), c.threads) << c.pixels << " pixels";
}

class WindowVideoStartTest : public WindowTest {};

TEST_F(WindowVideoStartTest, SoftwareOpenGLIsToldItsThreadsUnlessTheUserSaidSo) {
  const char* before = std::getenv("LP_NUM_THREADS");
  const std::string preset = before ? before : "";
  app::WindowPlayer player(windowOptions("window_pixels", "Sprites"), openMixerAudio);
  ASSERT_FALSE(player.open());
  SDL_DisplayMode display;
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &display), 0);
  const char* after = std::getenv("LP_NUM_THREADS");
  ASSERT_NE(after, nullptr);
  if (!preset.empty()) EXPECT_EQ(after, preset) << "the user's own choice";
  else EXPECT_EQ(after, std::to_string(app::softwareRasterThreads(long{display.w} * display.h)));
  EXPECT_TRUE(player.frame());
}

}  // namespace
}  // namespace playtree::testing
