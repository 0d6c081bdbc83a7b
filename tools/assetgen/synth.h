// Tone synthesis: band-limited waves under a simple envelope, mixed into a float buffer.
#pragma once

#include <vector>

#include "tools/assetgen/wav.h"

namespace assetgen {

enum class Wave { Sine, Triangle, Square, Organ };

struct Tone {
  double start = 0;                 // seconds from the start of the buffer
  double seconds = 0;               // length, release included
  double fromHz = 440, toHz = 440;  // an exponential glide when they differ
  Wave wave = Wave::Sine;
  double volume = 1;
  double decay = 0;  // exponential fall per second after the attack
  double attack = 0.005;
};

// Adds the tone to the buffer. With `wrap`, samples past the end continue at the start, which
// makes a buffer that loops without a seam.
void mixTone(std::vector<float>& buffer, int sampleRate, const Tone& tone, bool wrap);

// Scales the buffer so that its loudest sample reaches `peak` (0..1 of full scale) and converts it
// to 16-bit samples.
Pcm toPcm(const std::vector<float>& buffer, int sampleRate, double peak);

// Short-term loudness, as loudness meters show it: the highest RMS over any 50 ms of the samples
// (over all of them when shorter), in dB of full scale.
double shortTermLoudness(const std::vector<float>& samples, int sampleRate);
double shortTermLoudness(const Pcm& pcm);

// Scales the buffer so that the mean of its peak and its short-term loudness, both in dB of full
// scale, is `loudnessDb`, and converts it to 16-bit samples. Sounds levelled alike then differ in
// either measure by at most half the spread of their crest factors; a peak that would pass
// `ceiling` is held there.
Pcm toLevelledPcm(const std::vector<float>& buffer, int sampleRate, double loudnessDb, double ceiling = 0.95);

}  // namespace assetgen
