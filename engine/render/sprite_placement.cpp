/*
 * Works out where objects and sprites land on the screen. placeSprite() builds on
 * screenPointAndUnitOf(), scaling the sprite's size by the pixels per unit found there; both
 * return nothing when the object has no screen point.
 */
#include "engine/render/sprite_placement.h"

#include <cmath>

#include "engine/components/camera.h"
#include "engine/components/sprite_renderer.h"
#include "engine/objects/screen_fit.h"
#include "engine/runtime/engine.h"

namespace playtree {

std::optional<ScreenPoint> screenPointAndUnitOf(const Engine& engine, const Object& o) {
  const std::optional<Vec2> s = engine.screenPointOf(o);
  if (!s) return std::nullopt;
  const int w = engine.screenWidth(), h = engine.screenHeight();
  // In the world the camera shows twice its half height over the whole screen: 800 pixels and a
  // half height of 5 give 80 pixels per unit. The camera is dereferenced only after the check
  // above.
  const float unit = o.inScreenSpace() ? screenFitOf(o, w, h).scale  // pixels per layer pixel
                                       : static_cast<float>(h) / (2 * engine.mainCamera()->halfHeight());
  return ScreenPoint{s->x, s->y, unit};
}

std::optional<SpritePlacement> placeSprite(
    const Engine& engine, const Object& o, const SpriteRenderer& s, int sourceW, int sourceH) {
  const std::optional<ScreenPoint> at = screenPointAndUnitOf(engine, o);
  if (!at) return std::nullopt;
  const Vec3 scale = o.worldScale();
  // Screen-space sprites count one picture pixel as one unit, and a value of zero or less is
  // treated as 1, which avoids dividing by zero. At 80 pixels per unit and 100 picture pixels per
  // unit, a picture 200 wide covers 160 pixels.
  const float ppu = o.inScreenSpace() || s.pixelsPerUnit <= 0 ? 1 : s.pixelsPerUnit;
  const float perPixel = at->unit / ppu;
  if (s.drawMode == SpriteRenderer::DrawMode::Sliced) {
    // The size is in the object's units; the border scales with the object as a simple sprite does.
    return SpritePlacement{at->x,
                           at->y,
                           s.size.x * at->unit * scale.x,
                           s.size.y * at->unit * scale.y,
                           perPixel * std::max(std::abs(scale.x), std::abs(scale.y))};
  }
  return SpritePlacement{at->x,
                         at->y,
                         static_cast<float>(sourceW) * perPixel * scale.x,
                         static_cast<float>(sourceH) * perPixel * scale.y,
                         0};
}

}  // namespace playtree
