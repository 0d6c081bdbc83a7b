#pragma once
// Decides which font draws each character of a line. A run goes to the content's explicit font
// when that font has all of its glyphs, else to its script's face; a character that face lacks
// falls back to Sans, then to the Chinese face, and to a placeholder box when no font has it.
#include <string>
#include <string_view>
#include <vector>

#include <SDL_ttf.h>

#include "engine/text/font_library.h"
#include "engine/text/script_runs.h"

namespace playtree::text {

struct Piece {
  std::string text;  // UTF-8 in reading order
  TTF_Font* font;    // nullptr: drawn as placeholder boxes
  Script script;
  Direction direction;
};

// Pieces in visual order, left to right. A missing explicit font turns the whole line into
// boxes, so the fault shows where it is rather than passing for a deliberate font choice.
std::vector<Piece> layoutLine(
    FontLibrary& fonts, std::string_view utf8, int pixelSize, Hint hint, const std::string& fontFile = {});

}  // namespace playtree::text
