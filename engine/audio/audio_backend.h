#pragma once
// Where sound goes: SDL_mixer in the window, nowhere in the headless runner. The engine traces
// every call before handing it on.
#include <string>

#include "engine/core/math.h"

namespace playtree {

struct PlayRequest {
  const void* player;    // identifies the player whose clip is cut off by its next play
  std::string clipPath;  // absolute path of the file
  bool loop = false;
  float volume = 1;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void play(const PlayRequest& request) = 0;
  virtual void stop(const void* player) = 0;
  virtual void oneShot(const std::string& clipPath, Vec3 at, float volume) = 0;
  virtual void forget(const void* player) { stop(player); }            // the player is being destroyed
  virtual void setVolume(const void* /*player*/, float /*volume*/) {}  // of what it plays now
};

class SilentAudio final : public AudioBackend {
 public:
  void play(const PlayRequest&) override {}
  void stop(const void*) override {}
  void oneShot(const std::string&, Vec3, float) override {}
};

}  // namespace playtree
