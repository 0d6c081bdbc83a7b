// Turns a drawing in free coordinates into an image that just holds it.
#pragma once

#include <vector>

#include "tools/assetgen/raster.h"

namespace assetgen {

struct PlacedImage {
  Image image;
  Point centre;  // where the image's centre lies in the drawing's coordinates
};

// Paints the drawing onto a transparent image as large as its bounds plus `padding` on each side.
PlacedImage renderDrawing(const std::vector<Paint>& drawing, int padding);

}  // namespace assetgen
