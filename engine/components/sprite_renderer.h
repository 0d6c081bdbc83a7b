#pragma once
// Draws a picture centred on its object: its world size is its pixel size over pixelsPerUnit,
// times the object's world scale (in screen space, its pixel size times the scale). With
// radialFill below 1 only that share of it shows, swept clockwise from twelve o'clock (a ring
// that fills as a press is held). In the sliced draw mode it is drawn `size` large instead (in
// the object's units), in nine pieces: the corners keep the picture's pixels of `sliceBorder` at
// their own scale, the edges stretch along and the middle both ways, so one small rounded panel
// serves a bar across the screen without blurring its corners.
#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

namespace playtree {

class SpriteRenderer : public Component {
 public:
  enum class DrawMode : std::int32_t { Simple, Sliced };
  Sprite sprite;
  Color color{1, 1, 1, 1};
  std::int32_t order = 0;
  float pixelsPerUnit = 100;
  float radialFill = 1;
  DrawMode drawMode = DrawMode::Simple;
  Vec2 size{1, 1};
  float sliceBorder = 0;  // picture pixels on each side
  static TypeInfo describe();
};

}  // namespace playtree
