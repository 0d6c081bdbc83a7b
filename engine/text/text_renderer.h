#pragma once
// Renders text of any of the game's languages to an SDL surface: each line split into script and
// direction runs, each run shaped in the font for its script, the runs set side by side on one
// baseline. The caller owns the returned surface (SDL_FreeSurface); it is ARGB8888 with alpha.
#include <string>
#include <string_view>

#include <SDL_pixels.h>
#include <SDL_surface.h>

#include "engine/core/text_alignment.h"
#include "engine/text/font_library.h"
#include "engine/text/script_runs.h"

namespace playtree::text {

struct TextStyle {
  int pixelSize = 32;
  SDL_Color color{255, 255, 255, 255};
  Alignment alignment = Alignment::Left;
  Hint hint = Hint::Chinese;
  std::string font;  // explicit font file; empty: the face for each script
};

// One line (a line break in it shows as a box). nullptr for empty text, and for a size outside
// 1 to 2048 pixels (with a warning).
SDL_Surface* renderLine(FontLibrary& fonts,
                        std::string_view utf8,
                        int pixelSize,
                        SDL_Color color,
                        Hint hint = Hint::Chinese,
                        const std::string& fontFile = {});

// Lines split on '\n' (a "\r\n" ending counts as one break), each aligned within the widest.
// nullptr when no line has text.
SDL_Surface* renderText(FontLibrary& fonts, std::string_view utf8, const TextStyle& style);

}  // namespace playtree::text
