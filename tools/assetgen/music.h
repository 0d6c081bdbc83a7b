// The background music: a melody over a bass line, rendered as a seamless loop.
#pragma once

#include <string_view>

#include "tools/assetgen/wav.h"

namespace assetgen {

inline constexpr int kMusicRate = 22050;

// The whole loop; its last sample leads straight into its first, tails of the final notes
// included. Throws std::logic_error when a bar of the score does not add up to four beats.
Pcm renderMusicLoop();

// Frequency of a note name such as "C5", "F#3" or "Bb4" (A4 = 440 Hz); throws for anything else.
double noteHz(std::string_view note);

}  // namespace assetgen
