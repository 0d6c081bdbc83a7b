#pragma once
// RepeatGuard: its scene ignores repeated taps. After a scene change into it that a tap or a key
// caused, a press or Escape within `seconds` (each repeat keeping the window open), and a press
// held through the change, are hidden until let go, so a triple tap on "next" moves one level. A
// scene without one sees every press, as plain scene files expect.
#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

namespace playtree {

class RepeatGuard : public Component {
 public:
  float seconds = 0.3f;
  static TypeInfo describe();
};

}  // namespace playtree
