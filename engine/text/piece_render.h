#pragma once
// Draws one piece of a line as white coverage (alpha only matters) and says where its baseline is.
#include "engine/text/canvas.h"
#include "engine/text/line_layout.h"

namespace playtree::text {

struct InkedPiece {
  SurfacePtr surface;  // ARGB8888; nullptr when the piece draws nothing
  int baseline = 0;    // rows from the top of the surface
};

// Shapes the piece with HarfBuzz through SDL_ttf in its own direction and script, or, for a
// piece without a font, draws a hollow box per character (spaces stay blank).
InkedPiece renderPiece(const Piece& piece, int pixelSize);

// Line metrics of a piece-less line, such as an empty line in a block of text.
int placeholderAscent(int pixelSize);
int placeholderDescent(int pixelSize);

}  // namespace playtree::text
