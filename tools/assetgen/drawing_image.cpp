#include "tools/assetgen/drawing_image.h"

#include <cmath>

namespace assetgen {

PlacedImage renderDrawing(const std::vector<Paint>& drawing, int padding) {
  const Box box = bounds(drawing);
  const double left = std::floor(box.left) - padding;
  const double top = std::floor(box.top) - padding;
  const int width = static_cast<int>(std::ceil(box.right) - left) + padding;
  const int height = static_cast<int>(std::ceil(box.bottom) - top) + padding;
  PlacedImage out{Image(width, height), {left + width / 2.0, top + height / 2.0}};
  for (const Paint& p : drawing) fill(out.image, moved(p.shape, -left, -top), p.colour);
  return out;
}

}  // namespace assetgen
