/*
 * Holds the pixel work on RGBA images: finding the drawn area, resampling and repairing edge
 * colours. Resizing runs in two passes, across the rows and then down the columns, with filter
 * weights worked out once per axis and shared by every row or column. Intermediate values stay
 * premultiplied and unrounded until the last step. The edge repair works on straight colour and
 * changes only r, g and b.
 */
#include "tools/assetgen/image.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace assetgen {

// The cast comes first so that the product is computed in size_t, not in int.
Image::Image(int w, int h, Rgba fill) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

PixelBox opaqueBounds(const Image& image) {
  // Starts inside out, so an image with nothing drawn returns a box that empty() reports as such.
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

using Premultiplied = std::array<double, 4>;

// The weight is negative between 1 and 2. A sample midway between pixels uses 0.5625 twice and
// -0.0625 twice, which adds up to 1.
double catmullRom(double x) {
  x = std::abs(x);
  if (x < 1) return 1.5 * x * x * x - 2.5 * x * x + 1;
  if (x < 2) return -0.5 * x * x * x + 2.5 * x * x - 4 * x + 2;
  return 0;
}

struct Tap {
  int index;
  double weight;
};

// Filter taps for every output sample along one axis; the kernel widens when shrinking.
std::vector<std::vector<Tap>> filterTaps(int inSize, int outSize) {
  const double scale = static_cast<double>(outSize) / inSize;
  // Halving a size gives scale 0.5, stretch 2 and support 4, so every input pixel contributes;
  // enlarging keeps the kernel at its normal width.
  const double stretch = std::max(1.0, 1.0 / scale);
  const double support = 2 * stretch;
  std::vector<std::vector<Tap>> taps(outSize);
  for (int o = 0; o < outSize; ++o) {
    // Pixel centres lie at half positions: when halving, output 0 maps to 0.5, midway between
    // inputs 0 and 1.
    const double centre = (o + 0.5) / scale - 0.5;
    double total = 0;
    for (int i = static_cast<int>(std::floor(centre - support)); i <= static_cast<int>(std::ceil(centre + support));
         ++i) {
      const double w = catmullRom((i - centre) / stretch);
      if (w == 0) continue;
      // Taps beyond the edge repeat the edge pixel, so one index may occur several times.
      taps[o].push_back({std::clamp(i, 0, inSize - 1), w});
      total += w;
    }
    // Makes the weights add up to 1, so flat areas keep their value.
    for (Tap& t : taps[o]) t.weight /= total;
  }
  return taps;
}

std::uint8_t toByte(double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

Image resize(const Image& image, int width, int height) {
  const auto xTaps = filterTaps(image.width, width);
  const auto yTaps = filterTaps(image.height, height);
  std::vector<Premultiplied> rows(static_cast<std::size_t>(width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < width; ++x) {
      Premultiplied acc{};
      for (const Tap& t : xTaps[x]) {
        const Rgba p = image.at(t.index, y);
        const double a = p.a / 255.0;
        acc[0] += t.weight * p.r * a;
        acc[1] += t.weight * p.g * a;
        acc[2] += t.weight * p.b * a;
        acc[3] += t.weight * p.a;
      }
      rows[static_cast<std::size_t>(y) * width + x] = acc;
    }
  }
  Image out(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Premultiplied acc{};
      for (const Tap& t : yTaps[y]) {
        const Premultiplied& p = rows[static_cast<std::size_t>(t.index) * width + x];
        for (int c = 0; c < 4; ++c) acc[c] += t.weight * p[c];
      }
      // The negative weights can push alpha out of range, so it is clamped before the colour is
      // divided by it.
      const double alpha = std::clamp(acc[3], 0.0, 255.0);
      const double unpremultiply = alpha > 0 ? 255.0 / alpha : 0;
      out.at(x, y) = {toByte(acc[0] * unpremultiply),
                      toByte(acc[1] * unpremultiply),
                      toByte(acc[2] * unpremultiply),
                      toByte(alpha)};
    }
  }
  return out;
}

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
  // Leaves the pixel untouched when there is no colour nearby to borrow.
  if (weight == 0) return false;
  out.r = toByte(r / weight), out.g = toByte(g / weight), out.b = toByte(b / weight);
  return true;
}

constexpr std::uint8_t kFaint = 128;

}  // namespace

void bleedEdgeColours(Image& image) {
  // Reads from a copy, so colours spread by one pixel at most and do not depend on the scan order.
  const Image source = image;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (source.at(x, y).a < kFaint) neighbourColour(source, x, y, image.at(x, y));
}

}  // namespace assetgen
