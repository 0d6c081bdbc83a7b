#include "engine/render/picture_scaling.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace playtree {
namespace {

// For each new pixel along one side, the old pixels it covers and how much of each.
struct Span {
  int first = 0;
  std::vector<float> weights;
};

std::vector<Span> spansOf(int from, int to) {
  const double step = static_cast<double>(from) / to;
  std::vector<Span> spans(to);
  for (int i = 0; i < to; ++i) {
    const double start = i * step, end = std::min<double>(from, (i + 1) * step);
    Span& span = spans[i];
    span.first = static_cast<int>(start);
    for (int k = span.first; k < end; ++k)
      span.weights.push_back(static_cast<float>((std::min<double>(k + 1, end) - std::max<double>(k, start)) / step));
  }
  return spans;
}

}  // namespace

SDL_Surface* scaledDown(const SDL_Surface* picture, int width, int height) {
  if (!picture || picture->format->format != SDL_PIXELFORMAT_RGBA32 || width < 1 || height < 1 || width > picture->w ||
      height > picture->h)
    return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!out) return nullptr;
  const std::vector<Span> across = spansOf(picture->w, width), down = spansOf(picture->h, height);
  // Each new row: the old rows it covers, each made narrow in premultiplied colour, summed by how
  // much of each it covers. A row shared by two new rows is made narrow twice, but nothing the
  // size of the picture is held.
  std::vector<float> sum(static_cast<std::size_t>(width) * 4), narrow(sum.size());
  for (int y = 0; y < height; ++y) {
    std::fill(sum.begin(), sum.end(), 0.0f);
    const Span& rows = down[y];
    for (std::size_t k = 0; k < rows.weights.size(); ++k) {
      const auto* row =
          static_cast<const Uint8*>(picture->pixels) + (rows.first + static_cast<int>(k)) * picture->pitch;
      // Only the new pixels over the row's shown part: most rows of a colouring part are clear.
      int left = 0, right = picture->w - 1;
      while (left <= right && row[left * 4 + 3] == 0) ++left;
      while (right >= left && row[right * 4 + 3] == 0) --right;
      if (left > right) continue;
      const int from = static_cast<int>(left * static_cast<double>(width) / picture->w);
      const int last =
          std::min(width - 1, static_cast<int>(std::ceil((right + 1) * static_cast<double>(width) / picture->w)) - 1);
      std::fill(narrow.begin() + from * 4, narrow.begin() + (last + 1) * 4, 0.0f);
      float* to = narrow.data() + from * 4;
      for (int x = from; x <= last; ++x, to += 4) {
        const Span& span = across[x];
        for (std::size_t j = 0; j < span.weights.size(); ++j) {
          const Uint8* p = row + (span.first + static_cast<int>(j)) * 4;
          if (p[3] == 0) continue;
          const float a = p[3] * span.weights[j];
          to[0] += p[0] * a, to[1] += p[1] * a, to[2] += p[2] * a, to[3] += a;
        }
      }
      for (std::size_t i = from * 4; i < static_cast<std::size_t>(last + 1) * 4; ++i)
        sum[i] += narrow[i] * rows.weights[k];
    }
    auto* row = static_cast<Uint8*>(out->pixels) + y * out->pitch;
    for (int x = 0; x < width; ++x) {
      const float* s = sum.data() + x * 4;
      Uint8* p = row + x * 4;
      auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
      p[3] = byte(s[3]);
      for (int c = 0; c < 3; ++c) p[c] = s[3] > 0 ? byte(s[c] / s[3]) : 0;
    }
  }
  return out;
}

}  // namespace playtree
