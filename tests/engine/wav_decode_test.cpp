// The game's sound reader against SDL's own WAV reader, which the mixer used before: the same
// samples from every width of PCM and from IMA ADPCM (the spoken names' encoding), mono and
// stereo, and the same refusals as the table of broken sounds.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/audio/wav_decode.h"
#include "tests/support/asset_samples.h"

namespace playtree::testing {
namespace {

// The samples SDL's reader gives, converted to 16-bit signed at the file's own rate and channels.
std::vector<std::int16_t> sdlSamples(const std::string& bytes, unsigned& channels, unsigned& rate) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &spec, &buffer, &length))
    return {};
  channels = spec.channels, rate = static_cast<unsigned>(spec.freq);
  SDL_AudioCVT convert;
  SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, spec.channels, spec.freq);
  std::vector<Uint8> work(length * static_cast<std::size_t>(std::max(convert.len_mult, 1)));
  std::memcpy(work.data(), buffer, length);
  SDL_FreeWAV(buffer);
  convert.buf = work.data();
  convert.len = static_cast<int>(length);
  if (convert.needed) SDL_ConvertAudio(&convert);
  const std::size_t converted = convert.needed ? static_cast<std::size_t>(convert.len_cvt) : length;
  std::vector<std::int16_t> samples(converted / 2);
  std::memcpy(samples.data(), work.data(), samples.size() * 2);
  return samples;
}

// A PCM WAV of the tone at that width, as its encoder stores it.
std::string pcmWav(const std::vector<std::int16_t>& tone, unsigned channels, unsigned tag, unsigned bits) {
  std::string data;
  for (std::int16_t s : tone) {
    if (tag == 3) {
      const float v = s / 32768.0f;
      data.append(reinterpret_cast<const char*>(&v), 4);
    } else if (bits == 8) {
      data += static_cast<char>((s >> 8) + 128);
    } else {
      // Wider samples: the 16 bits on top, the bits below them set to show they are dropped.
      for (unsigned b = 16; b < bits; b += 8) data += '\x5a';
      data += littleEndian(static_cast<std::uint16_t>(s), 2);
    }
  }
  const unsigned frame = channels * bits / 8;
  std::string fmt = "fmt " + littleEndian(16, 4) + littleEndian(tag, 2) + littleEndian(channels, 2) +
                    littleEndian(22050, 4) + littleEndian(22050 * frame, 4) + littleEndian(frame, 2) +
                    littleEndian(bits, 2);
  std::string body = "WAVE" + fmt + "data" + littleEndian(static_cast<std::uint32_t>(data.size()), 4) + data;
  return "RIFF" + littleEndian(static_cast<std::uint32_t>(body.size()), 4) + body;
}

TEST(WavDecode, DecodesAsSdlsReaderDoes) {
  struct Case {
    const char* what;
    std::string bytes;
    std::size_t frames, channels;
    int tolerance;  // SDL widens 8-bit and narrows wider and float samples through floats: off by one
  };
  const std::vector<Case> cases{
      {"8-bit", pcmWav(tone(1, 500), 1, 1, 8), 500, 1, 1},
      {"16-bit stereo", pcmWav(tone(2, 500), 2, 1, 16), 500, 2, 0},
      {"24-bit", pcmWav(tone(1, 500), 1, 1, 24), 500, 1, 1},
      {"32-bit", pcmWav(tone(1, 500), 1, 1, 32), 500, 1, 1},
      {"float", pcmWav(tone(1, 500), 1, 3, 32), 500, 1, 1},
      {"IMA ADPCM", imaAdpcmWav(tone(1, 3000), 1), 3000, 1, 0},
      {"IMA ADPCM stereo", imaAdpcmWav(tone(2, 3000), 2, 512), 3000, 2, 0},
      {"IMA ADPCM, whole blocks", imaAdpcmWav(tone(1, 2 * 505), 1), 2 * 505, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DecodedSound ours = decodeWav(c.bytes);
    ASSERT_EQ(ours.problem, "");
    unsigned channels = 0, rate = 0;
    const std::vector<std::int16_t> theirs = sdlSamples(c.bytes, channels, rate);
    ASSERT_FALSE(theirs.empty()) << SDL_GetError();
    EXPECT_EQ(ours.channels, channels);
    EXPECT_EQ(ours.rate, rate);
    EXPECT_EQ(ours.samples.size(), c.frames * c.channels);
    // SDL drops a short last IMA ADPCM block, the end of the clip: this reader keeps it.
    ASSERT_LE(theirs.size(), ours.samples.size());
    EXPECT_LT(ours.samples.size() - theirs.size(), 505 * c.channels);
    std::size_t differ = 0;
    for (std::size_t i = 0; i < theirs.size(); ++i) differ += std::abs(ours.samples[i] - theirs[i]) > c.tolerance;
    EXPECT_EQ(differ, 0u);
  }
}

TEST(WavDecode, TheEncodedToneComesBack) {
  const std::vector<std::int16_t> original = tone(1, 3000);
  const DecodedSound decoded = decodeWav(imaAdpcmWav(original, 1));
  ASSERT_EQ(decoded.samples.size(), original.size()) << "the fact chunk's length, not the last block's padding";
  double error = 0;
  for (std::size_t i = 0; i < original.size(); ++i) error += std::abs(decoded.samples[i] - original[i]);
  EXPECT_LT(error / original.size(), 300) << "four bits a sample stay near the tone";
}

TEST(WavDecode, RefusesWhatSdlsReaderRefusesAndNamesWhy) {
  for (const SoundCase& c : soundCases()) {
    SCOPED_TRACE(c.name);
    const DecodedSound decoded = decodeWav(c.bytes);
    EXPECT_NE(decoded.problem.find(c.problem), std::string::npos) << decoded.problem;
    EXPECT_EQ(decoded.samples.empty(), !std::string(c.problem).empty());
  }
}

TEST(WavDecode, ThePlainCopyReadsBackTheSame) {
  const DecodedSound decoded = decodeWav(imaAdpcmWav(tone(2, 1000), 2, 512));
  const DecodedSound again = decodeWav(pcmWavBytes(decoded));
  EXPECT_EQ(again.problem, "");
  EXPECT_EQ(again.channels, 2u);
  EXPECT_EQ(again.rate, 16000u);
  EXPECT_EQ(again.samples, decoded.samples);
}

}  // namespace
}  // namespace playtree::testing
