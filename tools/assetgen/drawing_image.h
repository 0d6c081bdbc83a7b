// The generator's own drawings as SVG, and as images rendered from that SVG by librsvg.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/shapes.h"

namespace assetgen {

// An SVG document of the drawing whose viewBox is `view`. Rounded polygons are the polygon
// stroked with round joins as wide as twice their radius, so points and pairs of points come out
// as discs and capsules.
std::string drawingSvg(const std::vector<Paint>& drawing, const Box& view);

// The `view` part of the drawing on a width x height image.
Image drawingImage(const std::vector<Paint>& drawing, const Box& view, int width, int height);

struct PlacedImage {
  Image image;
  Point centre;  // where the image's centre lies in the drawing's coordinates
};

// The drawing at `scale` pixels per drawing unit, on a transparent image as large as its bounds
// plus `padding` pixels on each side.
PlacedImage renderDrawing(const std::vector<Paint>& drawing, int padding, double scale = 1);

}  // namespace assetgen
