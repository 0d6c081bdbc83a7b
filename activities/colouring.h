#pragma once
// The colouring picture's plain records: the brush with the colour its next tap paints (its
// first child's sprite shows that colour), and a palette swatch with its colour.
//
// A brush whose pictures lie beside its point (children placed up and to the right, so they
// hide nothing the finger is about to colour) says how far they reach in `reach`; near an edge
// of the screen where they would leave it, the brush turns over on that axis so they lie on the
// point's other side. A reach of (0, 0), the default, never turns the brush.
#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

namespace playtree::activities {

class Brush : public Component {
 public:
  Color currentColor;
  Vec2 reach;  // world units right (x) and up (y) of the brush's point that its pictures cover

  // Turns the brush (the sign of its scale) on each axis where its pictures, standing where it
  // stands, would leave the shown world area from `low` to `high` and would fit the other way.
  void turnToStayWithin(Vec2 low, Vec2 high);
  static TypeInfo describe();
};

class BrushColor : public Component {
 public:
  Color value;
  static TypeInfo describe();
};

}  // namespace playtree::activities
