#pragma once
// A dragged piece lifted above the others, as a finger picks a thing up: every sprite and text of
// its subtree drawn `order` orders higher, the piece `scale` times larger and its children tagged
// "DragShadow" shown; put down, all is as before. With order 0 and scale 1 nothing changes.
#include <cstdint>

#include "engine/core/math.h"

namespace playtree {
class Object;
}

namespace playtree::activities {

class PieceLift {
 public:
  void lift(Object& piece, std::int32_t order, float scale);
  void putDown(Object& piece, std::int32_t order, float scale);

 private:
  Vec3 restScale_{1, 1, 1};  // the lifted piece's scale before its lift
};

}  // namespace playtree::activities
