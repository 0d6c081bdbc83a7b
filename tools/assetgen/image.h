// RGBA8 images in memory: the common currency of every asset generator.
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

// Rows run top to bottom, as in PNG files; pixel (0, 0) is the top-left corner.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;

  Image() = default;
  Image(int w, int h, Rgba fill = {});

  Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Inclusive pixel bounds; empty when no pixel was found.
struct PixelBox {
  int minX = 0, minY = 0, maxX = -1, maxY = -1;
  bool empty() const { return maxX < minX || maxY < minY; }
  int width() const { return maxX - minX + 1; }
  int height() const { return maxY - minY + 1; }
};

// Smallest box holding every pixel whose alpha is above zero.
PixelBox opaqueBounds(const Image& image);

// Resamples with a Catmull-Rom filter on premultiplied colour, so transparent pixels do not bleed
// dark fringes into the edges.
Image resize(const Image& image, int width, int height);

// Makes an image safe to draw with straight alpha and linear filtering, where a faint or empty pixel
// lends its colour to its opaque neighbour: faint pixels (whose 8-bit colour is coarse) take the
// alpha-weighted colour around them, and empty pixels next to drawn ones take that colour too, so
// no dark or light seam shows along the edges. Alpha is left as it is.
void bleedEdgeColours(Image& image);

}  // namespace assetgen
