#include "engine/audio/sdl_mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/wav_decode.h"

namespace playtree {
namespace {

// The bundled pack's sounds and music are 22050 Hz mono: the mixer runs at that format so a
// clip loads as it is. Converting to 44.1 kHz stereo held 16 times the file while it converted
// (18 MB for the music's 1 MB). 512 samples keep the 23 ms of latency 1024 gave at 44.1 kHz.
constexpr int kMixRate = 22050, kMixChannels = 1, kMixSamples = 512;
constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 256;  // past this, a new one-shot cuts off an older one

int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<AudioBackend> openMixerAudio(const SdlMixerAudio::Warn& warn, std::string& problem) {
  auto mixer = std::make_unique<SdlMixerAudio>();
  problem = mixer->open();
  mixer->onWarning(warn);
  return mixer;
}

SdlMixerAudio::~SdlMixerAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [file, clip] : chunks_)
    if (clip) Mix_FreeChunk(clip);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlMixerAudio::open() {
  if (open_) return {};
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    return std::string("no sound device, the game runs silent: ") + SDL_GetError();
  if (Mix_OpenAudio(kMixRate, AUDIO_S16SYS, kMixChannels, kMixSamples) != 0) {
    std::string problem = std::string("no sound device, the game runs silent: ") + Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return problem;
  }
  owners_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)), nullptr);
  open_ = true;
  return {};
}

void SdlMixerAudio::play(const PlayRequest& request) {
  if (!open_) return;
  Mix_Chunk* clip = chunk(request.clipPath);
  int channel = channelFor(request.player);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  if (clip) start(channel, clip, request.loop, request.volume);
}

void SdlMixerAudio::stop(const void* player) {
  if (auto channel = channelOf(player)) Mix_HaltChannel(*channel);
}

void SdlMixerAudio::oneShot(const std::string& clipPath, Vec3, float volume) {
  if (!open_) return;
  Mix_Chunk* clip = chunk(clipPath);
  if (!clip) return;
  if (int channel = idleChannel(); channel >= 0) start(channel, clip, false, volume);
}

void SdlMixerAudio::forget(const void* player) {
  auto found = players_.find(player);
  if (found == players_.end()) return;
  Mix_HaltChannel(found->second);
  owners_[static_cast<std::size_t>(found->second)] = nullptr;
  players_.erase(found);
}

void SdlMixerAudio::setVolume(const void* player, float volume) {
  if (auto channel = channelOf(player)) Mix_Volume(*channel, mixerVolume(volume));
}

std::optional<int> SdlMixerAudio::channelOf(const void* player) const {
  auto found = players_.find(player);
  if (found == players_.end()) return std::nullopt;
  return found->second;
}

bool SdlMixerAudio::isPlaying(const void* player) const {
  auto channel = channelOf(player);
  return channel && Mix_Playing(*channel) != 0;
}

Mix_Chunk* SdlMixerAudio::chunk(const std::string& file) {
  auto found = chunks_.find(file);
  if (found != chunks_.end()) return found->second;
  // Decoded by the reader validate uses, and handed over as plain PCM, which the mixer converts
  // to its own rate and channels: a clip validate passes plays, one it refuses is named here.
  const DecodedSound sound = decodeWavFile(file);
  Mix_Chunk* clip = nullptr;
  std::string problem = sound.problem;
  if (problem.empty()) {
    const std::string pcm = pcmWavBytes(sound);
    clip = Mix_LoadWAV_RW(SDL_RWFromConstMem(pcm.data(), static_cast<int>(pcm.size())), 1);
    if (!clip) problem = Mix_GetError();
  }
  if (!clip && warn_) warn_("sound \"" + file + "\" cannot be played: " + problem);
  chunks_.emplace(file, clip);
  return clip;
}

// A channel that no player holds and that is silent; more channels when all are busy.
int SdlMixerAudio::idleChannel() {
  for (std::size_t c = 0; c < owners_.size(); ++c)
    if (!owners_[c] && !Mix_Playing(static_cast<int>(c))) return static_cast<int>(c);
  int count = static_cast<int>(owners_.size());
  if (count < kMostChannels) {
    owners_.resize(static_cast<std::size_t>(Mix_AllocateChannels(std::min(count * 2, kMostChannels))), nullptr);
    return count;
  }
  // Every channel sounds: the lowest one-shot channel is cut off rather than the new sound lost.
  auto free = std::find(owners_.begin(), owners_.end(), nullptr);
  return free == owners_.end() ? -1 : static_cast<int>(free - owners_.begin());
}

int SdlMixerAudio::channelFor(const void* player) {
  if (auto held = channelOf(player)) return *held;
  int channel = idleChannel();
  if (channel < 0) return -1;
  owners_[static_cast<std::size_t>(channel)] = player;
  players_.emplace(player, channel);
  return channel;
}

void SdlMixerAudio::start(int channel, Mix_Chunk* clip, bool loop, float volume) {
  Mix_Volume(channel, mixerVolume(volume));
  Mix_PlayChannel(channel, clip, loop ? -1 : 0);
}

}  // namespace playtree
