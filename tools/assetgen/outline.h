// Dark lines along the borders between parts and around the silhouette of a colouring picture.
#pragma once

#include <vector>

#include "tools/assetgen/image.h"
#include "tools/assetgen/label_map.h"

namespace assetgen {

struct OutlineStyle {
  double halfWidth = 1.75;  // pixels either side of the border
  Rgba colour{40, 40, 48, 255};
};

// Transparent except along every border between two labels, "no region" included, so the
// silhouette is drawn too. The line is centred on the border, hiding the seams where parts meet.
// Borders are found on a slightly blurred copy of each label's area, which smooths the pixel
// staircase of the label map into an even line. With `shape`, each pixel counts towards its
// label only as far as the shape's alpha covers it, and the silhouette follows the shape's own
// anti-aliased edge.
Image drawOutline(const LabelMap& labels, const OutlineStyle& style = {}, const Image* shape = nullptr);

// The outline's colour filled into every pixel marked in `ink` (one flag a pixel of the shape:
// the small dark details of a picture, its pupils and nostrils), with a soft anti-aliased edge;
// each pixel counts only as far as the shape's alpha covers it.
Image drawInk(const std::vector<bool>& ink, const Image& shape, const OutlineStyle& style = {});

// The darker of the two outlines at each pixel.
Image combineOutlines(const Image& a, const Image& b);

}  // namespace assetgen
