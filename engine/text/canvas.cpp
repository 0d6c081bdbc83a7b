/*
 * Collects ink as alpha on a blank canvas and colours it in one go. Pieces are stamped first and
 * paint comes last, because stamp clears the colour bits of the pixels it writes.
 */
#include "engine/text/canvas.h"

namespace playtree::text {

SurfacePtr newCanvas(int width, int height) {
  if (width < 1 || height < 1) return nullptr;
  SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (canvas) SDL_FillRect(canvas.get(), nullptr, 0);
  return canvas;
}

std::uint32_t* pixelRow(SDL_Surface* surface, int y) {
  // The pitch counts bytes and may exceed the width times four, so the row is found with a byte
  // pointer.
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
}

// Overlapping ink (a kerned overhang between two pieces) combines by the "over" rule, so it
// never comes out lighter than either piece alone.
void stamp(SDL_Surface* canvas, const SDL_Surface* src, int x, int y) {
  for (int sy = 0; sy < src->h; ++sy) {
    const int dy = y + sy;
    if (dy < 0 || dy >= canvas->h) continue;
    const auto* from =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(src->pixels) + sy * src->pitch);
    std::uint32_t* to = pixelRow(canvas, dy);
    for (int sx = 0; sx < src->w; ++sx) {
      const int dx = x + sx;
      if (dx < 0 || dx >= canvas->w) continue;
      const std::uint32_t a = from[sx] >> 24;
      const std::uint32_t b = to[dx] >> 24;
      // Two half-covered pixels of 128 give 128 + 128 * 127 / 255 = 191, and the sum cannot pass
      // 255.
      to[dx] = (a + b * (255 - a) / 255) << 24;
    }
  }
}

void paint(SDL_Surface* canvas, SDL_Color color) {
  const std::uint32_t rgb = (std::uint32_t(color.r) << 16) | (std::uint32_t(color.g) << 8) | color.b;
  for (int y = 0; y < canvas->h; ++y) {
    std::uint32_t* pixels = pixelRow(canvas, y);
    for (int x = 0; x < canvas->w; ++x) {
      // Ink of 200 under a colour alpha of 128 becomes 100.
      const std::uint32_t a = (pixels[x] >> 24) * color.a / 255;
      pixels[x] = (a << 24) | rgb;
    }
  }
}

}  // namespace playtree::text
