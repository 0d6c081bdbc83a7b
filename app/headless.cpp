#include "app/headless.h"

#include "app/game_session.h"
#include "app/text_support.h"

namespace playtree::app {

int runHeadless(const Options& options) {
  SilentAudio silence;
  GameSession session(options, silence);
  session.setTextRasterizer(makeTextRasterizer(session.engine()));
  if (auto failed = session.start()) return *failed;
  while (!session.finished()) session.step(RawInput{}, options.dt);
  return session.finish();
}

}  // namespace playtree::app
