// Colour quantisation: a small palette that represents the flat colour areas of a picture.
#pragma once

#include <vector>

#include "tools/assetgen/image.h"

namespace assetgen {

// Median cut into at most `count` boxes, then a few k-means rounds to centre each colour on its
// cluster. Deterministic for the same input. Alpha is ignored.
std::vector<Rgba> makePalette(const std::vector<Rgba>& colours, int count);

// Index of the palette entry closest to the colour (squared RGB distance; ties to the lower index).
int nearestColour(const std::vector<Rgba>& palette, Rgba colour);

}  // namespace assetgen
