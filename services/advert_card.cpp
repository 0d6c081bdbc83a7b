#include "services/advert_card.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace playtree::services {
namespace {

Uint8 channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

SDL_Color colourOf(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

// Row by row, each row inset where the corners curve away; a circle is a square with the
// radius of half its side.
void fillRounded(SDL_Renderer* renderer, SDL_FRect box, float radius, SDL_Color colour) {
  radius = std::min({radius, box.w / 2, box.h / 2});
  std::vector<SDL_FRect> rows;
  rows.reserve(static_cast<std::size_t>(box.h) + 1);
  for (float row = 0; row < box.h; ++row) {
    float fromEdge = std::min(row + 0.5f, box.h - row - 0.5f);
    float inset = 0;
    if (fromEdge < radius) {
      float dy = radius - fromEdge;
      inset = radius - std::sqrt(radius * radius - dy * dy);
    }
    rows.push_back({box.x + inset, box.y + row, box.w - 2 * inset, 1});
  }
  SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
  SDL_RenderFillRectsF(renderer, rows.data(), static_cast<int>(rows.size()));
}

// A stroke of the given thickness as two triangles.
void thickLine(SDL_Renderer* renderer, SDL_FPoint from, SDL_FPoint to, float thickness, SDL_Color colour) {
  float dx = to.x - from.x, dy = to.y - from.y;
  float length = std::hypot(dx, dy);
  if (length == 0) return;
  float nx = -dy / length * thickness / 2, ny = dx / length * thickness / 2;
  SDL_Vertex corners[4] = {
      {{from.x + nx, from.y + ny}, colour, {0, 0}},
      {{from.x - nx, from.y - ny}, colour, {0, 0}},
      {{to.x - nx, to.y - ny}, colour, {0, 0}},
      {{to.x + nx, to.y + ny}, colour, {0, 0}},
  };
  const int triangles[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer, nullptr, corners, 4, triangles, 6);
}

Color lighter(Color c, float towardsWhite) {
  auto mix = [&](float v) { return v + (1 - v) * towardsWhite; };
  return {mix(c.r), mix(c.g), mix(c.b), c.a};
}

}  // namespace

void AdvertCard::draw(SDL_Renderer* renderer, int width, int height) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  const float unit = std::min(w, h);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

  // The game shows through, dimmed, so the card reads as something on top of it.
  SDL_SetRenderDrawColor(renderer, 20, 20, 40, 170);
  SDL_RenderFillRect(renderer, nullptr);

  const float margin = unit * 0.08f;
  SDL_FRect panel{margin, margin, w - 2 * margin, h - 2 * margin};
  fillRounded(renderer, panel, unit * 0.07f, colourOf(panel_));
  const float inner = unit * 0.05f;
  SDL_FRect glow{panel.x + inner, panel.y + inner, panel.w - 2 * inner, panel.h - 2 * inner};
  fillRounded(renderer, glow, unit * 0.05f, colourOf(lighter(panel_, 0.35f)));

  // The close button: a white disc in the top-right corner with a big dark cross.
  const float radius = unit * 0.07f;
  SDL_FPoint centre{panel.x + panel.w - radius * 1.5f, panel.y + radius * 1.5f};
  fillRounded(renderer, {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}, radius, {255, 255, 255, 255});
  const float arm = radius * 0.5f, stroke = radius * 0.3f;
  const SDL_Color cross{60, 60, 80, 255};
  thickLine(renderer, {centre.x - arm, centre.y - arm}, {centre.x + arm, centre.y + arm}, stroke, cross);
  thickLine(renderer, {centre.x - arm, centre.y + arm}, {centre.x + arm, centre.y - arm}, stroke, cross);
}

}  // namespace playtree::services
