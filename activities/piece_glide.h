#pragma once
// A piece gliding onto its place after a tap chose it and a tap on the place sent it there: its
// position and scale move from where they were to the place's in a short, even time.
#include "engine/core/math.h"
#include "engine/objects/object_ref.h"

namespace playtree {
class Object;
}

namespace playtree::activities {

class PieceGlide {
 public:
  void start(Object& piece, Object& place);
  // Moves the piece on by `seconds`; the piece and place once it has arrived, else none.
  bool step(float seconds);
  bool running() const { return static_cast<bool>(piece_.get()); }
  ObjectRef piece() const { return piece_; }
  ObjectRef place() const { return place_; }
  void stop() { piece_ = {}, place_ = {}; }

 private:
  ObjectRef piece_, place_;
  Vec3 fromPosition_, fromScale_{1, 1, 1};
  float elapsed_ = 0;
};

}  // namespace playtree::activities
