// The activities' sound effects, synthesised from a table of tones.
#pragma once

#include <string_view>
#include <vector>

#include "tools/assetgen/wav.h"

namespace assetgen {

inline constexpr int kSoundRate = 22050;
// Every effect is levelled to this loudness (dB of full scale, see toLevelledPcm); the music
// well below it.
inline constexpr double kEffectLoudness = -8;

// Sound names in table order, each once.
std::vector<std::string_view> soundNames();

// Throws for a name the table does not have.
Pcm renderSound(std::string_view name);

}  // namespace assetgen
