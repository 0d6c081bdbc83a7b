#include "tools/assetgen/outline.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

namespace assetgen {

namespace {

// The blur that smooths a label map's pixel staircase. A line's soft edge lies as far from the
// border as its half width, so the blur must still vary there: its reach grows with the line.
struct Blur {
  double sigma = 1.2;
  int reach = 4;  // about 3 sigma
  std::vector<float> kernel;

  explicit Blur(double halfWidth)
      : sigma(std::max(1.2, (halfWidth + 0.5) / 2.5)), reach(static_cast<int>(std::ceil(3 * sigma))) {
    kernel.resize(2 * reach + 1);
    float total = 0;
    for (int i = -reach; i <= reach; ++i)
      total += kernel[i + reach] = static_cast<float>(std::exp(-i * i / (2 * sigma * sigma)));
    for (float& v : kernel) v /= total;
  }
};

using Field = std::vector<float>;

struct Window {
  int x0, y0, x1, y1;  // inclusive
};

// Separable blur of `in` inside the window only; `outside` is the value beyond the map's edge.
// `rows` and `out` are scratch buffers of the map's size.
void blur(const Blur& b, const Field& in, int w, int h, Window win, float outside, Field& rows, Field& out) {
  const std::vector<float>& kernel = b.kernel;
  const int reach = b.reach;
  for (int y = std::max(0, win.y0 - reach); y <= std::min(h - 1, win.y1 + reach); ++y)
    for (int x = win.x0; x <= win.x1; ++x) {
      float sum = 0;
      for (int i = -reach; i <= reach; ++i)
        sum += kernel[i + reach] * (x + i >= 0 && x + i < w ? in[y * w + x + i] : outside);
      rows[y * w + x] = sum;
    }
  for (int y = win.y0; y <= win.y1; ++y)
    for (int x = win.x0; x <= win.x1; ++x) {
      float sum = 0;
      for (int i = -reach; i <= reach; ++i)
        sum += kernel[i + reach] * (y + i >= 0 && y + i < h ? rows[(y + i) * w + x] : outside);
      out[y * w + x] = sum;
    }
}

// Inverse of erf on [0, 1) by Newton's method, enough for a distance estimate.
double inverseErf(double y) {
  y = std::min(y, 0.999999);
  double x = 0;
  for (int i = 0; i < 8; ++i) x -= (std::erf(x) - y) / (2 / std::sqrt(std::numbers::pi) * std::exp(-x * x));
  return x;
}

// Where each label lies, grown by the blur's reach; "no region" spans the whole map, since it
// also lies beyond the edge.
std::map<int, Window> labelWindows(const LabelMap& labels, int reach) {
  const int w = labels.width, h = labels.height;
  std::map<int, Window> windows{{-1, {0, 0, w - 1, h - 1}}};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto [it, added] = windows.try_emplace(labels.at(x, y), Window{x, y, x, y});
      Window& b = it->second;
      b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
    }
  for (auto& [label, b] : windows)
    b = {std::max(0, b.x0 - reach),
         std::max(0, b.y0 - reach),
         std::min(w - 1, b.x1 + reach),
         std::min(h - 1, b.y1 + reach)};
  return windows;
}

}  // namespace

Image drawOutline(const LabelMap& labels, const OutlineStyle& style, const Image* shape) {
  const int w = labels.width, h = labels.height;
  const std::size_t n = labels.labels.size();
  const Blur b(style.halfWidth);
  const int reach = b.reach;
  const double sigma = b.sigma;
  // A blurred straight border between two areas gives them smoothed values s and 1 - s, with
  // s - (1 - s) = erf(d / (sigma * sqrt 2)) at distance d from the border: invert that per pixel,
  // using the two largest smoothed areas there.
  Field first(n, 0), second(n, 0), field(n, 0), rows(n, 0), smooth(n, 0);
  for (const auto& [label, win] : labelWindows(labels, reach)) {
    for (int y = std::max(0, win.y0 - reach); y <= std::min(h - 1, win.y1 + reach); ++y)
      for (int x = 0; x < w; ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * w + x;
        const float cover = shape ? shape->pixels[i].a / 255.0f : 1.0f;
        if (label == -1) field[i] = labels.labels[i] == -1 ? 1.0f : 1.0f - cover;
        else field[i] = labels.labels[i] == label ? cover : 0.0f;
      }
    // Beyond the map's edge lies no region, so a part touching the edge is outlined there too.
    blur(b, field, w, h, win, label == -1 ? 1.0f : 0.0f, rows, smooth);
    for (int y = win.y0; y <= win.y1; ++y)
      for (int x = win.x0; x <= win.x1; ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * w + x;
        if (smooth[i] > first[i]) {
          second[i] = first[i];
          first[i] = smooth[i];
        } else if (smooth[i] > second[i]) {
          second[i] = smooth[i];
        }
      }
  }
  // Farther than this from a border a pixel gets no line; skip the inversion there.
  const double farGap = std::erf((style.halfWidth + 0.5) / (sigma * std::sqrt(2.0)));
  Image out(w, h);
  for (std::size_t i = 0; i < n; ++i) {
    const double gap = (first[i] - second[i]) / std::max(1e-6f, first[i] + second[i]);
    if (gap >= farGap) continue;
    const double distance = sigma * std::sqrt(2.0) * inverseErf(gap);
    const double coverage = std::clamp(style.halfWidth + 0.5 - distance, 0.0, 1.0);
    const auto alpha = static_cast<std::uint8_t>(std::lround(coverage * style.colour.a));
    if (alpha > 0) out.pixels[i] = {style.colour.r, style.colour.g, style.colour.b, alpha};
  }
  return out;
}

Image drawInk(const std::vector<bool>& ink, const Image& shape, const OutlineStyle& style) {
  const int w = shape.width, h = shape.height;
  const std::size_t n = shape.pixels.size();
  Field field(n, 0), rows(n, 0), smooth(n, 0);
  for (std::size_t i = 0; i < n; ++i)
    if (ink[i]) field[i] = shape.pixels[i].a / 255.0f;
  const Blur b(0);
  blur(b, field, w, h, {0, 0, w - 1, h - 1}, 0.0f, rows, smooth);
  // The blurred step rises about a third a pixel at its middle; steepen it to an edge a pixel or
  // two wide, as a rasteriser draws one.
  constexpr double kSteepen = 2.5;
  Image out(w, h);
  for (std::size_t i = 0; i < n; ++i) {
    const double coverage = std::clamp(0.5 + (smooth[i] - 0.5) * kSteepen, 0.0, 1.0);
    const auto alpha = static_cast<std::uint8_t>(std::lround(coverage * style.colour.a));
    if (alpha > 0) out.pixels[i] = {style.colour.r, style.colour.g, style.colour.b, alpha};
  }
  return out;
}

Image combineOutlines(const Image& a, const Image& b) {
  Image out = a;
  for (std::size_t i = 0; i < out.pixels.size(); ++i)
    if (b.pixels[i].a > out.pixels[i].a) out.pixels[i] = b.pixels[i];
  return out;
}

}  // namespace assetgen
