/*
 * Gives the headless runner a screenshot writer before its session starts.
 */
#include "app/headless_drawing.h"

#include "app/headless.h"
#include "engine/render/text_rasterizer.h"
#include "session/game_session.h"

namespace playtree::app {

int runHeadlessDrawing(const Options& options) {
  return runHeadless(options, [](GameSession& session) {
    // The rasterizer is made once, here, and lives inside the writer that uses it.
    session.setScreenshotWriter([text = makeTextRasterizer(session.engine())](Engine& engine, const std::string& file) {
      return saveScreenshot(engine, file, text);
    });
  });
}

}  // namespace playtree::app
