#pragma once
// Draws a picture centred on its object: its world size is its pixel size over pixelsPerUnit,
// times the object's world scale (in screen space, its pixel size times the scale). With
// radialFill below 1 only that share of it shows, swept clockwise from twelve o'clock (a ring
// that fills as a press is held).
#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

namespace playtree {

class SpriteRenderer : public Component {
 public:
  Sprite sprite;
  Color color{1, 1, 1, 1};
  std::int32_t order = 0;
  float pixelsPerUnit = 100;
  float radialFill = 1;
  static TypeInfo describe();
};

}  // namespace playtree
