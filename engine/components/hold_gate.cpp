/*
 * Times a press and decides at its release whether it was long enough, while show() turns that
 * state into the ring's fill and the hint's countdown.
 */
#include "engine/components/hold_gate.h"

#include <algorithm>

#include "engine/objects/object.h"

namespace playtree {

void HoldGate::press() {
  holding_ = true;
  heldFor_ = 0;
}

void HoldGate::hold(float dt) {
  if (holding_) heldFor_ += dt;
}

bool HoldGate::release(float seconds) {
  if (!holding_) return false;
  holding_ = false;
  // With seconds at 2, a hold of 2.0 passes and one of 1.9 brings up the hint.
  if (heldFor_ >= seconds) return true;
  showHint();
  return false;
}

void HoldGate::show(float dt, float seconds, const HoldLook& look) {
  if (SpriteRenderer* ring = look.ring.component())
    ring->radialFill = holding_ && seconds > 0 ? std::clamp(heldFor_ / seconds, 0.0f, 1.0f) : 0;
  hintLeft_ = std::max(0.0f, hintLeft_ - dt);
  const bool hint = hintLeft_ > 0;
  // Calls setActive only when the hint's state changes, not on every frame.
  if (Object* o = look.hint.get(); o && hint != hintShown_) o->setActive(hint);
  hintShown_ = hint;
}

}  // namespace playtree
