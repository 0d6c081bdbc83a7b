/*
 * Draws overlay shapes straight through the SDL renderer, converting float colours to bytes first.
 * Screen and box fills set the renderer's draw colour and blend mode through useColour(), while
 * triangles carry their colour in the vertices.
 */
#include "engine/render/sdl_overlay_canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace playtree {
namespace {

Uint8 channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

SDL_Color sdlColour(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

void useColour(SDL_Renderer* renderer, Color colour) {
  SDL_Color c = sdlColour(colour);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
}

}  // namespace

void SdlOverlayCanvas::fillScreen(Color colour) {
  useColour(renderer_, colour);
  SDL_RenderFillRect(renderer_, nullptr);
}

void SdlOverlayCanvas::fillBoxes(std::span<const Box> boxes, Color colour) {
  std::vector<SDL_FRect> rects;
  rects.reserve(boxes.size());
  for (const Box& b : boxes) rects.push_back({b.x, b.y, b.w, b.h});
  useColour(renderer_, colour);
  SDL_RenderFillRectsF(renderer_, rects.data(), static_cast<int>(rects.size()));
}

// Corners are taken in threes and an incomplete last triangle is dropped: 8 corners draw 6.
// Without a texture SDL blends by the renderer's current draw blend mode, which
// SceneRenderer::draw() sets before the overlays are drawn.
void SdlOverlayCanvas::fillTriangles(std::span<const Point> corners, Color colour) {
  const SDL_Color c = sdlColour(colour);
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(corners.size());
  for (const Point& p : corners) vertices.push_back({{p.x, p.y}, c, {0, 0}});
  SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size() / 3 * 3), nullptr, 0);
}

}  // namespace playtree
