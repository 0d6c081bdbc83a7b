// How a picture is cut into puzzle pieces: a grid of columns x rows, each cell trimmed to what it
// shows, and a cell that would still be mostly empty merged with a neighbour, so every piece holds
// enough of the picture for a child to tell where it goes.
#pragma once

#include <vector>

#include "tools/content/alpha_boxes.h"

namespace playtree::content {

struct PuzzleCell {
  int number;      // 1.. in reading order from the top, over the pieces kept
  int x, y, w, h;  // in the picture's pixels from its top-left corner
};

// The least share of a piece's face that shows the picture (alpha >= 32).
inline constexpr double kLeastPictureShare = 0.2;

// The share of `r` that shows the picture.
double pictureShare(const AlphaImage& image, const PixelRect& r);

// The pieces of a picture cut into columns x rows. A cell that shows nothing is left out; every
// other is trimmed to the box of its pixels that are not wholly clear (so the pieces still make up
// the whole picture, and meet edge to edge where the picture crosses a cut). While a piece shows
// the picture on less than kLeastPictureShare of its face it is merged with the neighbour that
// makes the fullest rectangle with it; so is a sliver, under 30% of a cell's side across. Pieces are numbered along
// each row from its left end, or `fromRight` from its right end. A piece that no merge can fill is a ContentError
// naming it. Each piece's face reaches one texel past its cut into its neighbours (within the picture), so pieces drawn
// on whole pixels overlap rather than leave a hairline between them.
std::vector<PuzzleCell> cutPuzzle(const AlphaImage& image, int columns, int rows, bool fromRight = false);

}  // namespace playtree::content
