/*
 * Holds sound requests in two lists until a backend arrives, then passes calls straight on. Each
 * override tests backend_ first: while it is null, the call only edits the lists. attach() makes
 * the switch and empties them, so attaching again replays nothing.
 */
#include "engine/audio/late_audio.h"

#include <algorithm>

namespace playtree {

void LateAudio::attach(AudioBackend& backend) {
  backend_ = &backend;
  // Plays go before one-shots, so a one-shot asked for before a play still reaches the backend
  // after it.
  for (const PlayRequest& request : plays_) backend.play(request);
  for (const OneShot& shot : oneShots_) backend.oneShot(shot.clipPath, shot.at, shot.volume);
  plays_.clear();
  oneShots_.clear();
}

void LateAudio::play(const PlayRequest& request) {
  if (backend_) return backend_->play(request);
  auto same =
      std::find_if(plays_.begin(), plays_.end(), [&](const PlayRequest& p) { return p.player == request.player; });
  if (same == plays_.end()) plays_.push_back(request);
  else *same = request;  // a player's next play cuts off its last
}

void LateAudio::stop(const void* player) {
  if (backend_) return backend_->stop(player);
  drop(player);
}

void LateAudio::oneShot(const std::string& clipPath, Vec3 at, float volume) {
  if (backend_) return backend_->oneShot(clipPath, at, volume);
  oneShots_.push_back({clipPath, at, volume});
}

void LateAudio::forget(const void* player) {
  if (backend_) return backend_->forget(player);
  drop(player);
}

void LateAudio::setVolume(const void* player, float volume) {
  if (backend_) return backend_->setVolume(player, volume);
  // With no pending play for this player, the volume is not kept.
  for (PlayRequest& request : plays_)
    if (request.player == player) request.volume = volume;
}

void LateAudio::drop(const void* player) {
  std::erase_if(plays_, [&](const PlayRequest& p) { return p.player == player; });
}

}  // namespace playtree
