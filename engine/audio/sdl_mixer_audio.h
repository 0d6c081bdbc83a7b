#pragma once
// Sound through SDL_mixer. Each audio player holds a channel of its own for as long as it lives,
// so its next play cuts off only what it played itself; one-shots take any other idle channel and
// overlap. Clips are decoded once per file. Without a sound device every call is a no-op and the
// game runs silent. The game is flat: a one-shot plays at its volume wherever it was placed.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

namespace playtree {

class SdlMixerAudio final : public AudioBackend {
 public:
  using Warn = std::function<void(const std::string&)>;
  SdlMixerAudio() = default;
  ~SdlMixerAudio() override;
  SdlMixerAudio(const SdlMixerAudio&) = delete;
  SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

  // Opens the sound device: empty, or why there is none and the game runs silent.
  std::string open();
  bool isOpen() const { return open_; }
  // Hears of clips that cannot be decoded, once per file.
  void onWarning(Warn warn) { warn_ = std::move(warn); }

  void play(const PlayRequest& request) override;
  void stop(const void* player) override;
  void oneShot(const std::string& clipPath, Vec3 at, float volume) override;
  void forget(const void* player) override;
  void setVolume(const void* player, float volume) override;

  std::optional<int> channelOf(const void* player) const;
  bool isPlaying(const void* player) const;
  std::size_t decodedClips() const { return chunks_.size(); }

 private:
  Mix_Chunk* chunk(const std::string& file);
  int idleChannel();
  int channelFor(const void* player);
  void start(int channel, Mix_Chunk* clip, bool loop, float volume);

  Warn warn_;
  bool open_ = false;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // nullptr: the file did not decode
  std::unordered_map<const void*, int> players_;
  std::vector<const void*> owners_;  // by channel; nullptr for a channel free for one-shots
};

// The mixer, opened; warnings about clips go to `warn`. When there is no sound device, why is in
// `problem`, and the mixer returned plays nothing.
std::unique_ptr<AudioBackend> openMixerAudio(const SdlMixerAudio::Warn& warn, std::string& problem);

}  // namespace playtree
