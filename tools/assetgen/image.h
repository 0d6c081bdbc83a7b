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

Image crop(const Image& image, const PixelBox& box);

// Resamples with a Catmull-Rom filter on premultiplied colour, so transparent pixels do not bleed
// dark fringes into the edges.
Image resize(const Image& image, int width, int height);

// Crops to the visible pixels, scales uniformly until the longer side spans size - 2 * margin and
// centres the result on a transparent size x size canvas.
Image fitToSquare(const Image& image, int size, int margin);

// Porter-Duff "over" of one colour with the given coverage (0..1) onto a pixel.
void blendOver(Rgba& dst, Rgba src, double coverage);

}  // namespace assetgen
