// An X error raised while the window plays is logged once and survived: the player's handler is
// the one Xlib calls, a fake error is told in the log, and a real one (a request on a window that
// is gone, as SDL's own code can make) leaves the game running.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "app/window/screen.h"
#include "app/window/x_errors.h"
#include "app/window_player.h"
#include "engine/audio/sdl_mixer_audio.h"
#include "tests/app/window_support.h"

// Last: Xlib's macros (None, Bool) would clash with the headers above.
#include <SDL_syswm.h>

namespace playtree::testing {
namespace {

template <class F>
F xlib(const char* name) {
  void* library = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  return reinterpret_cast<F>(library ? dlsym(library, name) : nullptr);
}

class WindowXErrorsTest : public WindowTest {};

TEST_F(WindowXErrorsTest, AnXErrorIsLoggedOnceAndTheGameGoesOn) {
  std::string trace = tempFile("x-errors-trace.jsonl");
  app::Options options = windowOptions("window_pixels", "Sprites");
  options.traceFile = trace;
  {
    app::WindowPlayer player(options, openMixerAudio);
    ASSERT_FALSE(player.open());
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(player.screen().window(), &info));
    ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);

    // The player's handler is the one installed.
    auto setHandler = xlib<XErrorHandler (*)(XErrorHandler)>("XSetErrorHandler");
    ASSERT_NE(setHandler, nullptr);
    XErrorHandler installed = setHandler(nullptr);
    setHandler(installed);
    ASSERT_EQ(reinterpret_cast<void*>(installed), app::xErrorHandler());

    XErrorEvent fake{};
    fake.type = 0;
    fake.display = info.info.x11.display;
    fake.error_code = BadMatch;
    fake.request_code = 42;
    EXPECT_EQ(installed(info.info.x11.display, &fake), 0);
    EXPECT_TRUE(player.frame());

    // A real one: unmapping a window that does not exist.
    auto unmap = xlib<int (*)(Display*, Window)>("XUnmapWindow");
    auto sync = xlib<int (*)(Display*, Bool)>("XSync");
    ASSERT_TRUE(unmap && sync);
    unmap(info.info.x11.display, 0x1ffffff0);
    sync(info.info.x11.display, False);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(player.frame());
    EXPECT_EQ(player.finish(), 0);
  }
  std::vector<std::string> told;
  for (auto& line : readTrace(trace))
    if (line["event"] == "log" && line["text"].get<std::string>().find("X error") != std::string::npos)
      told.push_back(line["text"]);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("X error 8 (BadMatch) in request 42"), std::string::npos) << told[0];
}

}  // namespace
}  // namespace playtree::testing
