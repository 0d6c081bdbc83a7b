// Box colliders that follow a picture's shape: its alpha on a coarse grid of cells, merged into
// rectangles, so a tap hits the part a child sees rather than its bounding box.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace playtree::content {

struct AlphaImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> alpha;  // row by row from the top
  std::uint8_t at(int x, int y) const { return alpha[static_cast<std::size_t>(y * width + x)]; }
};

// Reads a PNG's alpha channel; a missing or broken file is a ContentError naming it.
AlphaImage readAlpha(const std::filesystem::path& file);

// A rectangle in pixels from the image's top-left corner.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The boxes of each part of a picture, in part order.
using PartBoxes = std::vector<std::vector<PixelRect>>;

// Box colliders for the parts of one picture (images of one size, parts drawn in order, later
// over earlier). The image is cut into cells (`cell` pixels square; the last row and column may
// be smaller) and each cell goes to the part with the most opaque pixels (alpha >= 128) in it,
// when they fill at least `share` of the cell; so the boxes of different parts never overlap and a
// tap lands on the part that is seen there. A part too thin to win any cell gets the cells where
// it has the most pixels; a part with no opaque pixel gets none. Cells are merged into runs along
// each row, and runs that repeat on the next row into one rectangle.
PartBoxes partBoxes(const std::vector<AlphaImage>& parts, int cell, double share = 0.3);

}  // namespace playtree::content
