#include "app/window/video_start.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace playtree::app {
namespace {

// An environment variable set for as long as this lives, then as it was.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedVariable() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace

int softwareRasterThreads(long displayPixels) {
  constexpr long kOneThread = 1920L * 1080;  // what one thread draws in well under a frame
  const long threads = (std::max(displayPixels, 1L) + kOneThread - 1) / kOneThread;
  return threads <= 1 ? 0 : static_cast<int>(std::min(threads, 16L));
}

int startVideo() {
  // Only the first start changes the environment: when video starts again (to try another
  // OpenGL interface), the session may be starting on a second thread, reading it.
  static bool first = true;
  if (!std::exchange(first, false)) return SDL_InitSubSystem(SDL_INIT_VIDEO);
  // X11 video opens an input method in the user's locale for typed text; in a UTF-8 locale Xlib
  // first parses a compose table of thousands of lines (about 10 ms). The game reads keys, never
  // text, so the method is opened in the C locale. The program's own locale is not changed.
  ScopedVariable locale("LC_ALL", "C");
  // SDL asks the session bus for an input method and to hold off the screen saver. Without a
  // session bus, libdbus would try to start one (a fork and an exec on every start) that has
  // neither service: here that is said to be no bus at all. A bus that exists is used as before.
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (!bus || !*bus) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return -1;
  // Software OpenGL (Mesa's llvmpipe, where there is no graphics chip) starts a thread per core
  // and wakes them all for every frame; for the few hundred thousand pixels a frame of the game
  // changes, that waking cost more than the drawing (colouring taps: 45% of a core on 15
  // threads, 26% drawn on the game's own thread). It is told to draw on as many threads as the
  // display needs instead, unless the environment already says. Other drivers ignore the name;
  // it is read when OpenGL is first loaded, after this.
  SDL_DisplayMode display;
  if (!std::getenv("LP_NUM_THREADS") && SDL_GetDesktopDisplayMode(0, &display) == 0)
    setenv("LP_NUM_THREADS", std::to_string(softwareRasterThreads(long{display.w} * display.h)).c_str(), 1);
  return 0;
}

}  // namespace playtree::app
