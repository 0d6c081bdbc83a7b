#include "app/headless_drawing.h"

#include "app/headless.h"
#include "session/game_session.h"
#include "session/text_support.h"

namespace playtree::app {

int runHeadlessDrawing(const Options& options) {
  return runHeadless(options, [](GameSession& session) {
    session.setTextRasterizer(makeTextRasterizer(session.engine()));
    session.setScreenshotWriter(&saveScreenshot);
  });
}

}  // namespace playtree::app
