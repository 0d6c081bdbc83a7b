#include "tools/assetgen/sounds.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "tools/assetgen/synth.h"

namespace assetgen {

namespace {

// One tone of a sound; layered or successive tones take several rows with the same name.
struct SoundRow {
  std::string_view sound;
  Tone tone;
};

constexpr Wave kSin = Wave::Sine, kTri = Wave::Triangle, kSqr = Wave::Square, kOrg = Wave::Organ;

// Rows of one sound follow each other. Tone fields: start s, length s, from Hz, to Hz, wave,
// volume, decay per second.
const SoundRow kSounds[] = {
    {"pick", {0.00, 0.09, 520.0, 880.0, kSin, 0.8, 8}},
    {"pick", {0.00, 0.07, 1040.0, 1760.0, kTri, 0.2, 12}},
    {"drop", {0.00, 0.14, 720.0, 340.0, kSin, 0.8, 10}},
    {"drop", {0.02, 0.12, 180.0, 150.0, kTri, 0.4, 14}},
    {"miss", {0.00, 0.16, 330.0, 300.0, kTri, 0.6, 4}},
    {"miss", {0.17, 0.30, 262.0, 196.0, kTri, 0.6, 4}},
    {"fill", {0.00, 0.24, 400.0, 1200.0, kSin, 0.5, 3}},
    {"fill", {0.12, 0.14, 1568.0, 1568.0, kSin, 0.3, 10}},
    {"fill", {0.18, 0.18, 2093.0, 2093.0, kSin, 0.25, 10}},
    {"click", {0.00, 0.025, 1800.0, 1800.0, kSqr, 0.3, 40}},
    {"click", {0.00, 0.035, 900.0, 900.0, kSin, 0.45, 35}},
    // Cheers for a finished level, one after another from level to level: a rising arpeggio,
    {"win1", {0.00, 0.14, 523.25, 523.25, kTri, 0.6, 3}},
    {"win1", {0.13, 0.14, 659.25, 659.25, kTri, 0.6, 3}},
    {"win1", {0.26, 0.14, 783.99, 783.99, kTri, 0.6, 3}},
    {"win1", {0.39, 0.70, 1046.50, 1046.50, kTri, 0.6, 2.5}},
    {"win1", {0.39, 0.70, 1318.51, 1318.51, kTri, 0.35, 2.5}},
    {"win1", {0.39, 0.70, 523.25, 523.25, kOrg, 0.35, 2.5}},
    // a "ta-da" of two chords,
    {"win2", {0.00, 0.16, 392.00, 392.00, kOrg, 0.45, 4}},
    {"win2", {0.00, 0.16, 493.88, 493.88, kOrg, 0.35, 4}},
    {"win2", {0.20, 0.80, 523.25, 523.25, kOrg, 0.45, 2}},
    {"win2", {0.20, 0.80, 659.25, 659.25, kOrg, 0.35, 2}},
    {"win2", {0.20, 0.80, 783.99, 783.99, kOrg, 0.35, 2}},
    {"win2", {0.30, 0.30, 2093.00, 2093.00, kSin, 0.15, 6}},
    // and a whoop up to twinkling bells.
    {"win3", {0.00, 0.30, 330.0, 1320.0, kSin, 0.5, 1}},
    {"win3", {0.28, 0.30, 1567.98, 1567.98, kSin, 0.4, 6}},
    {"win3", {0.40, 0.30, 1975.53, 1975.53, kSin, 0.35, 6}},
    {"win3", {0.52, 0.30, 2349.32, 2349.32, kSin, 0.35, 6}},
    {"win3", {0.64, 0.60, 3135.96, 3135.96, kSin, 0.3, 4}},
    {"win3", {0.28, 0.70, 783.99, 783.99, kTri, 0.35, 3}},
    // A category's last level: a longer fanfare, a held chord and a shower of bells.
    {"finale", {0.00, 0.12, 523.25, 523.25, kTri, 0.55, 3}},
    {"finale", {0.12, 0.12, 659.25, 659.25, kTri, 0.55, 3}},
    {"finale", {0.24, 0.12, 783.99, 783.99, kTri, 0.55, 3}},
    {"finale", {0.36, 0.22, 1046.50, 1046.50, kTri, 0.55, 3}},
    {"finale", {0.60, 0.12, 783.99, 783.99, kTri, 0.5, 3}},
    {"finale", {0.72, 1.25, 1046.50, 1046.50, kTri, 0.55, 1.5}},
    {"finale", {0.72, 1.25, 523.25, 523.25, kOrg, 0.4, 1.5}},
    {"finale", {0.72, 1.25, 659.25, 659.25, kOrg, 0.3, 1.5}},
    {"finale", {0.72, 1.25, 783.99, 783.99, kOrg, 0.3, 1.5}},
    {"finale", {0.90, 0.30, 3135.96, 3135.96, kSin, 0.25, 6}},
    {"finale", {1.05, 0.30, 2637.02, 2637.02, kSin, 0.25, 6}},
    {"finale", {1.20, 0.30, 2349.32, 2349.32, kSin, 0.25, 6}},
    {"finale", {1.35, 0.50, 2093.00, 2093.00, kSin, 0.25, 4}},
    {"correct1", {0.00, 0.12, 659.25, 659.25, kOrg, 0.6, 6}},
    {"correct1", {0.10, 0.30, 783.99, 783.99, kOrg, 0.6, 5}},
    {"correct2", {0.00, 0.10, 523.25, 523.25, kSin, 0.6, 6}},
    {"correct2", {0.08, 0.10, 659.25, 659.25, kSin, 0.6, 6}},
    {"correct2", {0.16, 0.32, 783.99, 783.99, kSin, 0.6, 5}},
    {"correct3", {0.00, 0.14, 783.99, 783.99, kTri, 0.6, 5}},
    {"correct3", {0.12, 0.34, 1046.50, 1046.50, kTri, 0.6, 4}},
    {"correct3", {0.20, 0.20, 2093.00, 2093.00, kSin, 0.2, 8}},
    // A colour picked: a bright drop of paint.
    {"swatch", {0.00, 0.07, 880.0, 1320.0, kSin, 0.7, 14}},
    {"swatch", {0.04, 0.09, 1760.0, 1760.0, kSin, 0.25, 18}},
    // Try again: two soft falling notes with slow attacks, kind rather than a buzzer.
    {"retry", {0.00, 0.16, 440.0, 415.3, kTri, 0.6, 5, 0.03}},
    {"retry", {0.14, 0.24, 349.2, 329.6, kTri, 0.6, 6, 0.03}},
};

}  // namespace

// Names come in table order, each once although most span several rows. The views point at string
// literals, so they stay valid for the whole run.
std::vector<std::string_view> soundNames() {
  std::vector<std::string_view> names;
  for (const SoundRow& row : kSounds)
    if (std::find(names.begin(), names.end(), row.sound) == names.end()) names.push_back(row.sound);
  return names;
}

Pcm renderSound(std::string_view name) {
  double length = 0;
  // The sound lasts until its latest tone ends, which need not be the longest one: "fill" has a
  // first tone of 0.24 s, but its last starts at 0.18 and runs 0.18, giving 0.36 s.
  for (const SoundRow& row : kSounds)
    if (row.sound == name) length = std::max(length, row.tone.start + row.tone.seconds);
  // Every row has a positive length, so zero means that no row matched.
  if (length == 0) throw std::runtime_error("no sound named \"" + std::string(name) + "\"");
  // The cast drops any fraction of a sample and the extra one makes up for it: 100.6 samples get a
  // buffer of 101.
  std::vector<float> buffer(static_cast<std::size_t>(length * kSoundRate) + 1, 0.0f);
  for (const SoundRow& row : kSounds)
    if (row.sound == name) mixTone(buffer, kSoundRate, row.tone, false);
  // Conversion waits until all tones are mixed, so it works on the complete sound rather than on a
  // single tone.
  return toLevelledPcm(buffer, kSoundRate, kEffectLoudness);
}

}  // namespace assetgen
