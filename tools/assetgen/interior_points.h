// Tap points for a solver: pixels well inside a part, spread across it.
#pragma once

#include <vector>

#include "tools/assetgen/image.h"
#include "tools/assetgen/label_map.h"

namespace assetgen {

struct PixelPos {
  int x = 0, y = 0;  // column and row, top-left origin
  friend bool operator==(const PixelPos&, const PixelPos&) = default;
};

// Up to `count` pixels of `part`, chosen among its deepest pixels (by `rim`, the distance to the
// part's rim from rimDistance) and as far apart as possible. When some of them lie outside every
// box in `avoid` (the parts drawn over this one), only those are used. Empty for a missing part.
std::vector<PixelPos> interiorPoints(
    const LabelMap& parts, const std::vector<double>& rim, int part, int count, const std::vector<PixelBox>& avoid);

// The box of the part's pixels.
PixelBox partBounds(const LabelMap& parts, int part);

}  // namespace assetgen
