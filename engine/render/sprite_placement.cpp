#include "engine/render/sprite_placement.h"

#include <cmath>

#include "engine/components/camera.h"
#include "engine/components/sprite_renderer.h"
#include "engine/objects/screen_fit.h"
#include "engine/runtime/engine.h"

namespace playtree {

std::optional<ScreenPoint> screenPointOf(const Engine& engine, const Object& o) {
  const Vec3 p = o.worldPosition();
  if (o.inScreenSpace()) {
    const ScreenFit fit = screenFitOf(o, engine.screenWidth(), engine.screenHeight());
    const Vec2 s = fit.toScreen(p);
    return ScreenPoint{s.x, s.y, fit.scale};  // pixels per layer pixel
  }
  const Camera* cam = engine.mainCamera();
  if (!cam) return std::nullopt;
  const Vec2 s = cam->worldToScreen(p);
  return ScreenPoint{s.x, s.y, static_cast<float>(engine.screenHeight()) / (2 * cam->halfHeight())};
}

std::optional<SpritePlacement> placeSprite(const Engine& engine, const Object& o, const SpriteRenderer& s, int sourceW,
                                           int sourceH) {
  const std::optional<ScreenPoint> at = screenPointOf(engine, o);
  if (!at) return std::nullopt;
  const Vec3 scale = o.worldScale();
  const float ppu = o.inScreenSpace() || s.pixelsPerUnit <= 0 ? 1 : s.pixelsPerUnit;
  const float perPixel = at->unit / ppu;
  if (s.drawMode == SpriteRenderer::DrawMode::Sliced) {
    // The size is in the object's units; the border scales with the object as a simple sprite does.
    return SpritePlacement{at->x, at->y, s.size.x * at->unit * scale.x, s.size.y * at->unit * scale.y,
                           perPixel * std::max(std::abs(scale.x), std::abs(scale.y))};
  }
  return SpritePlacement{at->x, at->y, static_cast<float>(sourceW) * perPixel * scale.x,
                         static_cast<float>(sourceH) * perPixel * scale.y, 0};
}

}  // namespace playtree
