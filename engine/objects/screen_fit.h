#pragma once
// How a screen-space layer with a reference size meets the real screen: laid out in reference
// pixels, scaled uniformly by the smaller of W / width and H / height, and centred, so the whole
// reference area shows on any shape. Outside such a layer the fit is the identity.
#include "engine/core/math.h"

namespace playtree {

class Object;

struct ScreenFit {
  float scale = 1;
  Vec2 offset;  // screen pixels of the layer's origin
  Vec2 toScreen(Vec3 layer) const { return {offset.x + layer.x * scale, offset.y + layer.y * scale}; }
  Vec2 toLayer(Vec2 screen) const { return {(screen.x - offset.x) / scale, (screen.y - offset.y) / scale}; }
};

ScreenFit fitToScreen(Vec2 referenceSize, int screenWidth, int screenHeight);
// The fit of the layer `object` lies in (identity for pixel layers and world objects).
ScreenFit screenFitOf(const Object& object, int screenWidth, int screenHeight);

}  // namespace playtree
