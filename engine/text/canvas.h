#pragma once
// Coverage canvases: ARGB8888 surfaces whose alpha is the ink, painted one colour at the end.
#include <cstdint>
#include <memory>

#include <SDL_pixels.h>
#include <SDL_surface.h>

namespace playtree::text {

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

SurfacePtr newCanvas(int width, int height);  // fully transparent; nullptr when empty or too big
std::uint32_t* pixelRow(SDL_Surface* surface, int y);
// Adds the ink of src with its top-left corner at (x, y), clipped to the canvas.
void stamp(SDL_Surface* canvas, const SDL_Surface* src, int x, int y);
// Every pixel takes the colour, its ink scaled by the colour's alpha.
void paint(SDL_Surface* canvas, SDL_Color color);

}  // namespace playtree::text
