// The media program's runs: the window, the browser's canvas, and headless runs that draw.
#include "app/media_program.h"

#include "app/headless_drawing.h"
#include "app/window_player.h"
#ifdef __EMSCRIPTEN__
#include "app/web_player.h"
#endif

namespace playtree::app {

int runMedia(const Options& options, const std::vector<std::string>&) {
  if (options.headless) return runHeadlessDrawing(options);
#ifdef __EMSCRIPTEN__
  return runInBrowser(options);
#else
  return runWindow(options);
#endif
}

}  // namespace playtree::app
