/*
 * Computes the scale and centring offset from the nearest layer with a reference size.
 */
#include "engine/objects/screen_fit.h"

#include <algorithm>

#include "engine/objects/object.h"

namespace playtree {

ScreenFit fitToScreen(Vec2 referenceSize, int screenWidth, int screenHeight) {
  const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
  // Both reference sides must be nonzero. For 100x200 on a 300x400 screen, min(3, 2) = 2, with
  // offset (50, 0).
  const float scale = std::min(w / referenceSize.x, h / referenceSize.y);
  return {scale, {(w - referenceSize.x * scale) / 2, (h - referenceSize.y * scale) / 2}};
}

ScreenFit screenFitOf(const Object& object, int screenWidth, int screenHeight) {
  const Object* layer = object.fittedLayer();
  return layer ? fitToScreen(layer->referenceSize, screenWidth, screenHeight) : ScreenFit{};
}

}  // namespace playtree
