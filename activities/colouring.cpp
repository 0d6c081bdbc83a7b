#include "activities/colouring.h"

#include <cmath>

namespace playtree::activities {
namespace {

// The sign of the scale along one axis: −1 when the pictures reach past the shown area from
// `at` one way and fit the other way, +1 otherwise.
float facing(float at, float reach, float low, float high) {
  auto fits = [&](float end) { return end >= low && end <= high; };
  return !fits(at + reach) && fits(at - reach) ? -1.0f : 1.0f;
}

}  // namespace

void Brush::turnToStayWithin(Vec2 low, Vec2 high) {
  if (reach.x == 0 && reach.y == 0) return;
  Object& self = object();
  const Vec3 at = self.worldPosition(), scale = self.localScale();
  self.setLocalScale({std::abs(scale.x) * facing(at.x, reach.x, low.x, high.x),
                      std::abs(scale.y) * facing(at.y, reach.y, low.y, high.y),
                      scale.z});
}

TypeInfo Brush::describe() {
  return TypeBuilder<Brush>("Brush").field("currentColor", &Brush::currentColor).field("reach", &Brush::reach).build();
}

TypeInfo BrushColor::describe() {
  return TypeBuilder<BrushColor>("BrushColor").field("value", &BrushColor::value).build();
}

}  // namespace playtree::activities
