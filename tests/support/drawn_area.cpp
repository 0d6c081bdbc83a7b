#include "tests/support/drawn_area.h"

#include <cmath>

#include "engine/components/sprite_renderer.h"
#include "engine/objects/object.h"
#include "engine/render/sprite_placement.h"

namespace playtree::testing {

std::optional<DrawnArea> drawnArea(const Engine& engine, const Object& object, int w, int h) {
  const SpriteRenderer* sprite = object.get<SpriteRenderer>();
  if (!sprite) return std::nullopt;
  const auto placed = placeSprite(engine, object, *sprite, w, h);
  if (!placed) return std::nullopt;
  const float halfW = std::abs(placed->w) / 2, halfH = std::abs(placed->h) / 2;
  return DrawnArea{placed->x - halfW, placed->y - halfH, placed->x + halfW, placed->y + halfH};
}

}  // namespace playtree::testing
