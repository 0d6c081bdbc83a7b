/*
 * Puts one screen rectangle round an object's colliders. Each collider becomes a box in the
 * object's own space, two opposite corners go through screenPositionOf, and grow() merges the
 * result into the rectangle so far. Rotation plays no part: only world position and scale are
 * read.
 */
#include "engine/components/collider_screen_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/components/collider2d.h"
#include "engine/objects/object.h"

namespace playtree {

namespace {

void grow(std::optional<ScreenRect>& r, Vec2 a, Vec2 b) {
  const ScreenRect add{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  r = r ? ScreenRect{std::min(r->left, add.left),
                     std::min(r->bottom, add.bottom),
                     std::max(r->right, add.right),
                     std::max(r->top, add.top)}
        : add;
}

}  // namespace

std::optional<ScreenRect> colliderScreenRect(
    const Camera* camera, const Object& o, int screenWidth, int screenHeight, bool enabledOnly) {
  // The lambda below dereferences screenPositionOf's result unchecked, and relies on this return
  // to rule out its empty case.
  if (!o.inScreenSpace() && !camera) return std::nullopt;
  auto toScreen = [&](Vec3 p) { return *screenPositionOf(camera, o, p, screenWidth, screenHeight); };
  const Vec3 p = o.worldPosition(), s = o.worldScale();
  std::optional<ScreenRect> out;
  for (const auto& c : o.components()) {
    const auto* collider = dynamic_cast<const Collider2D*>(c.get());
    if (!collider || (enabledOnly && !collider->enabled)) continue;
    // The offset keeps the scale's sign, so a mirrored object carries its collider to the other
    // side; the extents below use absolute values.
    const Vec3 centre{p.x + collider->offset.x * s.x, p.y + collider->offset.y * s.y, p.z};
    // A circle stays round under uneven scale by taking the larger axis: radius 0.5 at scale (2,
    // -3) gives 1.5.
    const float radius = collider->radius * std::max(std::abs(s.x), std::abs(s.y));
    const Vec2 half = collider->shape == Collider2D::Shape::Circle
                          ? Vec2{radius, radius}
                          : Vec2{collider->size.x * std::abs(s.x) / 2, collider->size.y * std::abs(s.y) / 2};
    grow(out,
         toScreen({centre.x - half.x, centre.y - half.y, p.z}),
         toScreen({centre.x + half.x, centre.y + half.y, p.z}));
  }
  return out;
}

}  // namespace playtree
