#pragma once
// The grown-up gate of a control: with a hold time set, a press acts only when it is let go after
// being held that long. While it is held, the ring's sprite fills clockwise (full: let go now); a
// press let go too early shows the hint for a moment and does nothing. Small hands tap; grown-ups
// can hold.
#include "engine/components/sprite_renderer.h"
#include "engine/objects/object_ref.h"
#include "engine/reflect/field_types.h"

namespace playtree {

// The optional ring that shows the hold and the object shown as the hint.
struct HoldLook {
  const ComponentRef<SpriteRenderer>& ring;
  const ObjectRef& hint;
};

class HoldGate {
 public:
  static constexpr float kHintSeconds = 1.5f;

  void press();
  void hold(float dt);  // a frame of the press still held
  // The press is let go: true when it was held `seconds`; otherwise the hint shows.
  bool release(float seconds);
  void cancel() { holding_ = false; }  // slid off: no hint
  void showHint() { hintLeft_ = kHintSeconds; }
  bool holding() const { return holding_; }
  // Every frame: the ring follows the hold, the hint goes after its moment.
  void show(float dt, float seconds, const HoldLook& look);

 private:
  float heldFor_ = 0, hintLeft_ = 0;
  bool holding_ = false, hintShown_ = false;
};

}  // namespace playtree
