// 16-bit mono PCM and its RIFF/WAVE encoding.
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

struct Pcm {
  int sampleRate = 22050;
  std::vector<std::int16_t> samples;

  double seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

// A canonical 44-byte header (RIFF, "fmt " chunk for PCM, "data" chunk) followed by the samples,
// little-endian.
std::vector<std::uint8_t> encodeWav(const Pcm& pcm);

}  // namespace assetgen
