/*
 * Builds sounds by adding sine partials into a float buffer, then scales the result to 16-bit
 * samples. mixTone can be called repeatedly on one buffer, since it adds to what is there and does
 * not limit the sum. toPcm or toLevelledPcm comes last and sets the final gain; the levelled form
 * works out a peak from the measured loudness and leaves the conversion to toPcm.
 */
#include "tools/assetgen/synth.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace assetgen {

namespace {

// A short fade at the end of every tone keeps it from clicking.
constexpr double kRelease = 0.012;

struct Harmonic {
  int number;
  double weight;
};

// Keeps partials at or below half the sample rate, where they would otherwise alias. At 22050 Hz
// and a highest pitch of 440 Hz the limit is 11025 / 440, cut to 25. The fundamental stays in
// whatever the pitch.
std::vector<Harmonic> harmonics(Wave wave, double highestHz, int sampleRate) {
  const int limit = std::max(1, static_cast<int>(sampleRate / 2.0 / highestHz));
  std::vector<Harmonic> out;
  switch (wave) {
    case Wave::Sine:
      out.push_back({1, 1});
      break;
    case Wave::Organ:
      for (const Harmonic h : {Harmonic{1, 1}, Harmonic{2, 0.35}, Harmonic{3, 0.18}, Harmonic{4, 0.08}})
        if (h.number <= limit) out.push_back(h);
      break;
    case Wave::Square:
      // Fourier series of a square wave: odd partials, falling as 1 / n.
      for (int n = 1; n <= limit; n += 2) out.push_back({n, 4 / (std::numbers::pi * n)});
      break;
    case Wave::Triangle:
      // Odd partials again, but falling as 1 / n² and alternating in sign: n = 1 is positive, 3
      // negative, 5 positive.
      for (int n = 1; n <= limit; n += 2)
        out.push_back({n, (n % 4 == 1 ? 8 : -8) / (std::numbers::pi * std::numbers::pi * n * n)});
      break;
  }
  return out;
}

double envelope(const Tone& tone, double t) {
  const double rise = tone.attack > 0 ? std::min(1.0, t / tone.attack) : 1.0;
  // Stays at 1 until kRelease before the end, then falls linearly: 6 ms before the end it is 0.5.
  const double fall = std::min(1.0, (tone.seconds - t) / kRelease);
  return rise * std::exp(-tone.decay * t) * std::max(0.0, fall);
}

}  // namespace

void mixTone(std::vector<float>& buffer, int sampleRate, const Tone& tone, bool wrap) {
  if (buffer.empty()) return;
  // The higher end of a glide sets the limit, so no partial crosses it on the way.
  const auto partials = harmonics(tone.wave, std::max(tone.fromHz, tone.toHz), sampleRate);
  const auto first = static_cast<long>(std::lround(tone.start * sampleRate));
  const auto length = static_cast<long>(std::lround(tone.seconds * sampleRate));
  const auto size = static_cast<long>(buffer.size());
  double phase = 0;
  for (long i = 0; i < length; ++i) {
    long index = first + i;
    if (wrap) index %= size;
    if (index < 0 || index >= size) continue;
    const double t = static_cast<double>(i) / sampleRate;
    // Equal times give equal pitch ratios: from 220 to 880 Hz the midpoint is 440. Both
    // frequencies must be above zero.
    const double hz = tone.fromHz * std::pow(tone.toHz / tone.fromHz, t / tone.seconds);
    double value = 0;
    for (const Harmonic& h : partials) value += h.weight * std::sin(h.number * phase);
    buffer[index] += static_cast<float>(value * tone.volume * envelope(tone, t));
    // Phase is accumulated, not computed from t, so a glide has no jumps. Dropping whole turns
    // keeps it small and changes nothing, as partial numbers are integers.
    phase = std::fmod(phase + 2 * std::numbers::pi * hz / sampleRate, 2 * std::numbers::pi);
  }
}

Pcm toPcm(const std::vector<float>& buffer, int sampleRate, double peak) {
  float loudest = 0;
  for (float v : buffer) loudest = std::max(loudest, std::abs(v));
  // Silence gets gain 0 instead of a division by zero.
  const double gain = loudest > 0 ? peak * 32767 / loudest : 0;
  Pcm pcm{sampleRate, {}};
  pcm.samples.reserve(buffer.size());
  for (float v : buffer)
    pcm.samples.push_back(static_cast<std::int16_t>(std::clamp(std::lround(v * gain), -32767L, 32767L)));
  return pcm;
}

double shortTermLoudness(const std::vector<float>& samples, int sampleRate) {
  if (samples.empty()) return -std::numeric_limits<double>::infinity();
  const std::size_t window = std::min(samples.size(), static_cast<std::size_t>(sampleRate / 20));
  double sum = 0, loudest = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // A running sum of squares: the newest sample enters and the one leaving the window is
    // subtracted, so the cost does not grow with the window. At 22050 Hz the window is 1102
    // samples.
    sum += double(samples[i]) * samples[i];
    if (i >= window) sum -= double(samples[i - window]) * samples[i - window];
    if (i + 1 >= window) loudest = std::max(loudest, sum);
  }
  // The floor keeps the logarithm finite for silence.
  return 10 * std::log10(std::max(loudest, 1e-20) / double(window));
}

double shortTermLoudness(const Pcm& pcm) {
  std::vector<float> samples;
  samples.reserve(pcm.samples.size());
  for (std::int16_t v : pcm.samples) samples.push_back(static_cast<float>(v) / 32767);
  return shortTermLoudness(samples, pcm.sampleRate);
}

Pcm toLevelledPcm(const std::vector<float>& buffer, int sampleRate, double loudnessDb, double ceiling) {
  float loudest = 0;
  for (float v : buffer) loudest = std::max(loudest, std::abs(v));
  if (loudest == 0) return toPcm(buffer, sampleRate, 0);
  // With a peak of 0.5 (-6 dB) and a loudness of -14 dB the level is -10 dB; a target of -8 needs
  // 2 dB more, a gain of 1.26, so the peak becomes about 0.63.
  const double level = (20 * std::log10(loudest) + shortTermLoudness(buffer, sampleRate)) / 2;
  const double gain = std::pow(10.0, (loudnessDb - level) / 20);
  return toPcm(buffer, sampleRate, std::min(ceiling, loudest * gain));
}

}  // namespace assetgen
