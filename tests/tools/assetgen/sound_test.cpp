#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "tests/tools/assetgen/test_support.h"
#include "tools/assetgen/music.h"
#include "tools/assetgen/sounds.h"
#include "tools/assetgen/synth.h"
#include "tools/assetgen/wav.h"

namespace assetgen {
namespace {

std::uint32_t read32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t read16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

TEST(Wav, HeaderDescribesSixteenBitMonoPcm) {
  const Pcm pcm{22050, {0, 1000, -1000, 32767, -32767}};
  const std::vector<std::uint8_t> bytes = encodeWav(pcm);
  ASSERT_EQ(bytes.size(), 44u + 10u);
  const std::pair<std::size_t, std::string> tags[] = {{0, "RIFF"}, {8, "WAVE"}, {12, "fmt "}, {36, "data"}};
  for (const auto& [at, tag] : tags) EXPECT_EQ(std::string(bytes.begin() + at, bytes.begin() + at + 4), tag);
  const std::pair<std::size_t, std::uint32_t> fields32[] = {
      {4, 36 + 10},     // RIFF chunk size
      {16, 16},         // fmt chunk size
      {24, 22050},      // sample rate
      {28, 22050 * 2},  // byte rate
      {40, 10},         // data size
  };
  for (const auto& [at, value] : fields32) EXPECT_EQ(read32(bytes, at), value) << "offset " << at;
  const std::pair<std::size_t, std::uint16_t> fields16[] = {
      {20, 1},   // PCM
      {22, 1},   // channels
      {32, 2},   // block align
      {34, 16},  // bits per sample
  };
  for (const auto& [at, value] : fields16) EXPECT_EQ(read16(bytes, at), value) << "offset " << at;
  EXPECT_EQ(static_cast<std::int16_t>(read16(bytes, 46)), 1000);
  EXPECT_EQ(static_cast<std::int16_t>(read16(bytes, 48)), -1000);
}

TEST(Wav, SecondsFollowTheSampleCount) {
  const Pcm pcm{22050, std::vector<std::int16_t>(33075)};
  EXPECT_DOUBLE_EQ(pcm.seconds(), 1.5);
  EXPECT_EQ(encodeWav(pcm).size(), 44u + 2 * 33075u);
}

TEST(Synth, NormalisesToThePeakAndWrapsTails) {
  std::vector<float> buffer(1000, 0.0f);
  mixTone(buffer, 1000, {0.9, 0.2, 50, 50, Wave::Sine, 1, 0, 0.005}, true);
  // 0.9 s + 0.2 s wraps 100 samples past the end onto the start.
  EXPECT_TRUE(std::any_of(buffer.begin(), buffer.begin() + 100, [](float v) { return v != 0; }));
  EXPECT_TRUE(std::all_of(buffer.begin() + 101, buffer.begin() + 900, [](float v) { return v == 0; }));
  const Pcm pcm = toPcm(buffer, 1000, 0.5);
  const auto loudest = *std::max_element(
      pcm.samples.begin(), pcm.samples.end(), [](auto a, auto b) { return std::abs(a) < std::abs(b); });
  EXPECT_NEAR(std::abs(loudest), 16384, 2);
}

TEST(Sounds, EveryActivitySoundIsShortAndAudible) {
  const auto names = soundNames();
  ASSERT_EQ(names.size(), test::kActivitySounds.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(test::kActivitySounds[i]);
    EXPECT_EQ(names[i], test::kActivitySounds[i]);
    const Pcm pcm = renderSound(names[i]);
    EXPECT_EQ(pcm.sampleRate, kSoundRate);
    EXPECT_GT(pcm.seconds(), 0.01);
    EXPECT_LT(pcm.seconds(), 2.0);
    const auto peak = std::abs(*std::max_element(pcm.samples.begin(), pcm.samples.end()));
    EXPECT_GT(peak, 10000);
    // It starts and ends quietly, so playback does not click.
    EXPECT_LT(std::abs(pcm.samples.front()), 500);
    EXPECT_LT(std::abs(pcm.samples.back()), 500);
  }
  EXPECT_THROW(renderSound("trumpet"), std::runtime_error);
}

// One loudness for every effect: their short-term loudness and their peaks each lie within 3 dB
// of each other, and the music plays under the quietest of them.
TEST(Sounds, AreLevelledToOneLoudnessWithTheMusicUnderThem) {
  double quietest = 0, loudest = -200, lowPeak = 0, highPeak = -200;
  for (std::string_view name : soundNames()) {
    SCOPED_TRACE(std::string(name));
    const Pcm pcm = renderSound(name);
    const double loudness = shortTermLoudness(pcm);
    const int peakSample = std::abs(*std::max_element(
        pcm.samples.begin(), pcm.samples.end(), [](auto a, auto b) { return std::abs(a) < std::abs(b); }));
    const double peak = 20 * std::log10(peakSample / 32767.0);
    quietest = std::min(quietest, loudness), loudest = std::max(loudest, loudness);
    lowPeak = std::min(lowPeak, peak), highPeak = std::max(highPeak, peak);
  }
  EXPECT_LE(loudest - quietest, 3.0);
  EXPECT_LE(highPeak - lowPeak, 3.0);
  EXPECT_LT(shortTermLoudness(renderMusicLoop()), quietest - 3);
}

TEST(Synth, ShortTermLoudnessIsTheLoudestFiftyMilliseconds) {
  std::vector<float> buffer(2000, 0.0f);
  mixTone(buffer, 1000, {1.0, 0.5, 50, 50, Wave::Sine, 0.5, 0, 0.001}, false);
  // A sine of amplitude 0.5 has an RMS of 0.5 / sqrt(2): -9 dB, however much silence is around it.
  EXPECT_NEAR(shortTermLoudness(buffer, 1000), -9.03, 0.2);
  // Its peak is 3 dB over that: levelled to -15, it reads -16.5 and peaks at -13.5.
  EXPECT_NEAR(shortTermLoudness(toLevelledPcm(buffer, 1000, -15)), -16.5, 0.2);
}

TEST(Music, LoopLastsFifteenToThirtySecondsAndJoinsSmoothly) {
  const Pcm pcm = renderMusicLoop();
  EXPECT_EQ(pcm.sampleRate, kMusicRate);
  EXPECT_GE(pcm.seconds(), 15.0);
  EXPECT_LE(pcm.seconds(), 30.0);
  // Across the seam the wave moves no more than it does anywhere inside the loop.
  int largestStep = 0;
  for (std::size_t i = 1; i < pcm.samples.size(); ++i)
    largestStep = std::max(largestStep, std::abs(pcm.samples[i] - pcm.samples[i - 1]));
  EXPECT_LE(std::abs(pcm.samples.front() - pcm.samples.back()), largestStep);
  EXPECT_LT(std::abs(pcm.samples.front() - pcm.samples.back()), 2000);
}

TEST(Music, NoteNames) {
  const std::pair<const char*, double> notes[] = {
      {"A4", 440.0}, {"A3", 220.0}, {"C4", 261.626}, {"F#3", 184.997}, {"Bb4", 466.164}, {"C6", 1046.502}};
  for (const auto& [name, hz] : notes) EXPECT_NEAR(noteHz(name), hz, 0.01) << name;
  for (const char* bad : {"", "H4", "C", "C#", "C10", "c4", "C4x"}) EXPECT_THROW(noteHz(bad), std::logic_error) << bad;
}

}  // namespace
}  // namespace assetgen
