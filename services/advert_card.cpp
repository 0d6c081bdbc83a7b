#include "services/advert_card.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/runtime/world.h"

namespace playtree::services {
namespace {

using Box = OverlayCanvas::Box;
using Point = OverlayCanvas::Point;

// Row by row, each row inset where the corners curve away; a circle is a square with the
// radius of half its side.
void fillRounded(OverlayCanvas& canvas, Box box, float radius, Color colour) {
  radius = std::min({radius, box.w / 2, box.h / 2});
  std::vector<Box> rows;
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
  canvas.fillBoxes(rows, colour);
}

// A stroke of the given thickness as two triangles.
void thickLine(OverlayCanvas& canvas, Point from, Point to, float thickness, Color colour) {
  float dx = to.x - from.x, dy = to.y - from.y;
  float length = std::hypot(dx, dy);
  if (length == 0) return;
  float nx = -dy / length * thickness / 2, ny = dx / length * thickness / 2;
  const Point a{from.x + nx, from.y + ny}, b{from.x - nx, from.y - ny}, c{to.x - nx, to.y - ny},
      d{to.x + nx, to.y + ny};
  const Point triangles[6] = {a, b, c, a, c, d};
  canvas.fillTriangles(triangles, colour);
}

Color lighter(Color c, float towardsWhite) {
  auto mix = [&](float v) { return v + (1 - v) * towardsWhite; };
  return {mix(c.r), mix(c.g), mix(c.b), c.a};
}

}  // namespace

AdvertCard::AdvertCard(World& world, Color panel) : world_(world), panel_(panel) { world_.addOverlay(*this); }

AdvertCard::~AdvertCard() { world_.removeOverlay(*this); }

void AdvertCard::draw(OverlayCanvas& canvas, int width, int height) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  const float unit = std::min(w, h);

  // The game shows through, dimmed, so the card reads as something on top of it.
  canvas.fillScreen({20 / 255.0f, 20 / 255.0f, 40 / 255.0f, 170 / 255.0f});

  const float margin = unit * 0.08f;
  Box panel{margin, margin, w - 2 * margin, h - 2 * margin};
  fillRounded(canvas, panel, unit * 0.07f, panel_);
  const float inner = unit * 0.05f;
  Box glow{panel.x + inner, panel.y + inner, panel.w - 2 * inner, panel.h - 2 * inner};
  fillRounded(canvas, glow, unit * 0.05f, lighter(panel_, 0.35f));

  // The close button: a white disc in the top-right corner with a big dark cross.
  const float radius = unit * 0.07f;
  Point centre{panel.x + panel.w - radius * 1.5f, panel.y + radius * 1.5f};
  fillRounded(canvas, {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}, radius, {1, 1, 1, 1});
  const float arm = radius * 0.5f, stroke = radius * 0.3f;
  const Color cross{60 / 255.0f, 60 / 255.0f, 80 / 255.0f, 1};
  thickLine(canvas, {centre.x - arm, centre.y - arm}, {centre.x + arm, centre.y + arm}, stroke, cross);
  thickLine(canvas, {centre.x - arm, centre.y + arm}, {centre.x + arm, centre.y - arm}, stroke, cross);
}

}  // namespace playtree::services
