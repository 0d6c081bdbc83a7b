// Which installed voice speaks each edition's language, and how its clips are finished.
#pragma once

#include <span>
#include <string_view>

namespace voices {

enum class Synth { Espeak, Festival };

struct VoiceRow {
  std::string_view language;  // the edition's code, as the word table and the trace name it
  Synth synth;
  std::string_view voice;    // espeak-ng's voice name, or the Festival command that selects the voice
  std::string_view package;  // the Debian package the voice comes from
};

std::span<const VoiceRow> voiceTable();
const VoiceRow* findVoice(std::string_view language);

// How every clip is finished: trimmed of silence, levelled, and stored small (4-bit IMA ADPCM,
// which SDL decodes in the window and in the page alike).
inline constexpr int kSampleRate = 16000;
inline constexpr double kLoudestWindowSeconds = 0.05;
inline constexpr double kTargetLoudnessDb = -16;  // RMS of the loudest window, dB of full scale
inline constexpr double kMinSeconds = 0.25, kMaxSeconds = 2.5;

}  // namespace voices
