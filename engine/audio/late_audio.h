#pragma once
// Sound that starts after the game does. Until a backend is attached, it keeps what each player
// was last asked to play (and at what volume) and the one-shots asked for; attach() hands these
// on, and from then on every call goes straight through. The window attaches its mixer once the
// first frame is on screen, so loading the sound libraries does not hold the picture back.
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace playtree {

class LateAudio final : public AudioBackend {
 public:
  // Hands on what is pending, then forwards; `backend` must outlive this object's use of it.
  void attach(AudioBackend& backend);
  bool attached() const { return backend_ != nullptr; }

  void play(const PlayRequest& request) override;
  void stop(const void* player) override;
  void oneShot(const std::string& clipPath, Vec3 at, float volume) override;
  void forget(const void* player) override;
  void setVolume(const void* player, float volume) override;

 private:
  struct OneShot {
    std::string clipPath;
    Vec3 at;
    float volume;
  };
  void drop(const void* player);

  AudioBackend* backend_ = nullptr;
  std::vector<PlayRequest> plays_;  // one a player, in the order the players first played
  std::vector<OneShot> oneShots_;
};

}  // namespace playtree
