// SVG documents to images, through librsvg and cairo.
#pragma once

#include <string>

#include "tools/assetgen/image.h"

namespace assetgen {

// A rectangle in the document's own units (those of its viewBox).
struct SvgRegion {
  double x = 0, y = 0, width = 0, height = 0;
};

// Renders `region` of the document onto a transparent width x height image, scaled uniformly and
// centred. The result has straight alpha with edge colours made safe for filtering (see
// bleedEdgeColours). Throws with librsvg's message when the document cannot be read.
Image rasteriseSvg(const std::string& svg, int width, int height, const SvgRegion& region);

// The document's whole viewBox.
SvgRegion documentRegion(const std::string& svg);

// The part of `region` that anything is drawn on, measured on a `probe` pixels square render and
// so accurate to about region / probe.
SvgRegion drawnRegion(const std::string& svg, const SvgRegion& region, int probe = 256);

}  // namespace assetgen
