/*
 * Serialises samples into a complete WAV file in memory. encodeWav appends the header fields in
 * their fixed order through the put helpers, then the samples, so the order of the calls is the
 * file layout.
 */
#include "tools/assetgen/wav.h"

#include <string_view>

namespace assetgen {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBitsPerSample = 16;

void put(std::vector<std::uint8_t>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

// Low byte first by shifting, so the result does not depend on the host's byte order.
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
  put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const Pcm& pcm) {
  constexpr std::uint16_t blockAlign = kChannels * kBitsPerSample / 8;
  const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * blockAlign);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  put(out, "RIFF");
  // The RIFF size leaves out the 8 bytes of its own tag and size field: 100 samples make 200 data
  // bytes, 236 here and 244 in the file.
  put32(out, 36 + dataBytes);
  put(out, "WAVE");
  put(out, "fmt ");
  put32(out, 16);
  put16(out, kFormatPcm);
  put16(out, kChannels);
  put32(out, static_cast<std::uint32_t>(pcm.sampleRate));
  put32(out, static_cast<std::uint32_t>(pcm.sampleRate) * blockAlign);
  put16(out, blockAlign);
  put16(out, kBitsPerSample);
  put(out, "data");
  put32(out, dataBytes);
  // The cast keeps the two's complement bits, so -1 is written as FF FF.
  for (std::int16_t s : pcm.samples) put16(out, static_cast<std::uint16_t>(s));
  return out;
}

}  // namespace assetgen
