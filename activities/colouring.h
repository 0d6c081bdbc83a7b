#pragma once
// The colouring picture's plain records: the brush with the colour its next tap paints (its
// first child's sprite shows that colour), and a palette swatch with its colour.
#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

namespace playtree::activities {

class Brush : public Component {
 public:
  Color currentColor;
  static TypeInfo describe();
};

class BrushColor : public Component {
 public:
  Color value;
  static TypeInfo describe();
};

}  // namespace playtree::activities
