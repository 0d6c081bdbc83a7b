#include "tools/assetgen/image.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Image::Image(int w, int h, Rgba fill)
    : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

PixelBox opaqueBounds(const Image& image) {
  PixelBox box{image.width, image.height, -1, -1};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.at(x, y).a == 0) continue;
      box.minX = std::min(box.minX, x);
      box.maxX = std::max(box.maxX, x);
      box.minY = std::min(box.minY, y);
      box.maxY = std::max(box.maxY, y);
    }
  }
  return box;
}

namespace {

std::uint8_t toByte(double v) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

namespace {

// Alpha-weighted colour of the 3 x 3 pixels around (x, y); false when all are empty.
bool neighbourColour(const Image& image, int x, int y, Rgba& out) {
  double r = 0, g = 0, b = 0, weight = 0;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int nx = x + dx, ny = y + dy;
      if (nx < 0 || ny < 0 || nx >= image.width || ny >= image.height) continue;
      const Rgba p = image.at(nx, ny);
      r += p.r * p.a, g += p.g * p.a, b += p.b * p.a, weight += p.a;
    }
  if (weight == 0) return false;
  out.r = toByte(r / weight), out.g = toByte(g / weight), out.b = toByte(b / weight);
  return true;
}

constexpr std::uint8_t kFaint = 128;

}  // namespace

void bleedEdgeColours(Image& image) {
  const Image source = image;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (source.at(x, y).a < kFaint) neighbourColour(source, x, y, image.at(x, y));
}

}  // namespace assetgen
