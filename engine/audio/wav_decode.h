#pragma once
// The one reader of the game's sound clips: a WAV file (PCM of 8 to 32 bits, float, or IMA
// ADPCM, as the spoken names are) decoded to 16-bit samples. The mixer plays what it decodes
// and `playtree validate` reports what it refuses, so a clip validate passes is one the game
// plays, and one it refuses is one the game names and leaves silent. Free of SDL: the headless
// program's validate uses it too.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace playtree {

struct DecodedSound {
  unsigned channels = 0, rate = 0;    // samples a second, a channel
  std::vector<std::int16_t> samples;  // interleaved by channel
  std::string problem;                // why the clip cannot be played; empty when it decoded
};

// At most this many bytes of samples once decoded (IMA ADPCM grows fourfold): past it a clip is
// refused rather than the memory spent.
constexpr std::uint64_t kMostDecodedSoundBytes = 256u << 20;

DecodedSound decodeWav(std::string_view bytes);
DecodedSound decodeWavFile(const std::filesystem::path& file);

// The decoded samples as a plain 16-bit PCM WAV file, for a mixer that loads WAV from memory.
std::string pcmWavBytes(const DecodedSound& sound);

}  // namespace playtree
