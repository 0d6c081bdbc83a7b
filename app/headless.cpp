/*
 * Steps a session with empty input until it is finished.
 */
#include "app/headless.h"

#include "session/game_session.h"

namespace playtree::app {

int runHeadless(const Options& options, const std::function<void(GameSession&)>& equip) {
  SilentAudio silence;
  GameSession session(options, silence);
  if (equip) equip(session);
  // A failed start returns its own status, without stepping or finish().
  if (auto failed = session.start()) return *failed;
  while (!session.finished()) session.step(RawInput{}, options.dt);
  return session.finish();
}

}  // namespace playtree::app
