#include "tools/assetgen/music.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/assetgen/sounds.h"
#include "tools/assetgen/synth.h"

namespace assetgen {

namespace {

// 147 beats a minute gives a whole number of samples per beat (9000), so every bar, and the
// loop itself, ends exactly on a sample.
constexpr int kSamplesPerBeat = 9000;
constexpr int kBeatsPerBar = 4;
constexpr double kBeat = static_cast<double>(kSamplesPerBeat) / kMusicRate;

struct Bar {
  std::string_view chord;   // for the reader
  std::string_view melody;  // notes as NAME:BEATS, "-" rests
  std::string_view bass;
};

// A cheerful tune in C major: a theme, its answer, a middle part and the theme once more.
constexpr Bar kScore[] = {
    {"C", "C5:0.5 E5:0.5 G5:1 E5:0.5 G5:0.5 C6:1", "C3:1 G3:1 E3:1 G3:1"},
    {"G", "B5:1 G5:0.5 D5:0.5 G5:2", "G2:1 D3:1 B2:1 D3:1"},
    {"Am", "A5:0.5 C6:0.5 A5:0.5 E5:0.5 A5:1 G5:1", "A2:1 E3:1 C3:1 E3:1"},
    {"F", "F5:1 A5:1 G5:1 -:1", "F2:1 C3:1 A2:1 C3:1"},
    {"C", "C5:0.5 E5:0.5 G5:1 E5:0.5 G5:0.5 C6:1", "C3:1 G3:1 E3:1 G3:1"},
    {"G", "D6:1 B5:0.5 G5:0.5 D5:1 G5:1", "G2:1 D3:1 B2:1 D3:1"},
    {"F G", "A5:1 F5:0.5 A5:0.5 G5:1 D5:1", "F2:1 C3:1 G2:1 D3:1"},
    {"C", "C5:1 G4:1 C5:2", "C3:1 G2:1 C3:2"},
    {"F", "A5:1 A5:0.5 C6:0.5 A5:1 F5:1", "F2:1 C3:1 A2:1 C3:1"},
    {"C", "G5:1 G5:0.5 E5:0.5 C5:1 E5:1", "C3:1 G3:1 E3:1 G3:1"},
    {"G", "D5:0.5 E5:0.5 F5:0.5 G5:0.5 B5:1 G5:1", "G2:1 D3:1 B2:1 D3:1"},
    {"C", "E5:1 C5:1 E5:1 G5:1", "C3:1 G3:1 E3:1 G3:1"},
    {"F", "F5:0.5 A5:0.5 C6:1 A5:0.5 C6:0.5 F6:1", "F2:1 C3:1 A2:1 C3:1"},
    {"G", "D6:1 B5:1 G5:1 B5:1", "G2:1 D3:1 B2:1 D3:1"},
    {"C Am", "C6:1 G5:1 E5:0.5 D5:0.5 E5:0.5 D5:0.5", "C3:1 G3:1 A2:1 E3:1"},
    {"G C", "C5:1 E5:0.5 D5:0.5 C5:1 G4:1", "G2:1 D3:1 C3:1 G2:1"},
};

struct Voice {
  Wave wave;
  double volume;
  double decay;
  double legato;  // fraction of the written length that sounds
};

constexpr Voice kMelody{Wave::Organ, 0.5, 1.6, 0.9};
constexpr Voice kBass{Wave::Triangle, 0.55, 2.2, 0.8};

// Adds one line of a bar; returns its length in beats.
double playLine(std::vector<float>& buffer, std::string_view line, double barStart, const Voice& voice) {
  std::istringstream tokens{std::string(line)};
  std::string token;
  double beat = 0;
  while (tokens >> token) {
    const auto colon = token.find(':');
    if (colon == std::string::npos) throw std::logic_error("score note without length: " + token);
    const double beats = std::stod(token.substr(colon + 1));
    const std::string name = token.substr(0, colon);
    if (name != "-") {
      const double hz = noteHz(name);
      mixTone(
          buffer,
          kMusicRate,
          {barStart + beat * kBeat, beats * kBeat * voice.legato, hz, hz, voice.wave, voice.volume, voice.decay, 0.01},
          true);
    }
    beat += beats;
  }
  return beat;
}

constexpr double kLoudness = kEffectLoudness - 8;  // under the effects, so they stand out

}  // namespace

double noteHz(std::string_view note) {
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  const auto bad = [&] { return std::logic_error("bad note name \"" + std::string(note) + "\""); };
  if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') throw bad();
  int semitone = kSemitone[note[0] - 'A'];
  std::size_t i = 1;
  if (note[i] == '#' || note[i] == 'b') semitone += note[i++] == '#' ? 1 : -1;
  if (i + 1 != note.size() || note[i] < '0' || note[i] > '9') throw bad();
  const int midi = 12 * (note[i] - '0' + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Pcm renderMusicLoop() {
  constexpr std::size_t kBars = std::size(kScore);
  std::vector<float> buffer(kBars * kBeatsPerBar * kSamplesPerBeat, 0.0f);
  for (std::size_t bar = 0; bar < kBars; ++bar) {
    const double start = static_cast<double>(bar * kBeatsPerBar) * kBeat;
    for (const auto& [line, voice] : {std::pair{kScore[bar].melody, kMelody}, std::pair{kScore[bar].bass, kBass}})
      if (playLine(buffer, line, start, voice) != kBeatsPerBar)
        throw std::logic_error("bar " + std::to_string(bar + 1) + " of the score is not " +
                               std::to_string(kBeatsPerBar) + " beats long");
  }
  return toLevelledPcm(buffer, kMusicRate, kLoudness);
}

}  // namespace assetgen
