#include "engine/input/repeat_guard.h"

namespace playtree {

void RepeatGuard::sceneChanged(double now, const InputState& seen, const InputState& sampled) {
  if (seen.pointerDown || seen.pointerUp || seen.escapeDown) until_ = now + kWindowSeconds;
  if (sampled.pointerHeld) hiding_ = true;
}

InputState RepeatGuard::filter(const InputState& sampled, double now) {
  InputState out = sampled;
  const bool inWindow = now < until_;
  if (inWindow && (sampled.pointerDown || sampled.escapeDown)) {
    // A repeat keeps the window open: a triple tap a quarter second apart is still one tap.
    until_ = now + kWindowSeconds;
    out.escapeDown = false;
    if (sampled.pointerDown) hiding_ = true;
  }
  if (!hiding_) return out;
  out.pointerDown = out.pointerUp = out.pointerMoved = out.pointerHeld = false;
  out.touchCount = 0;
  out.touchPhase = TouchPhase::Stationary;
  if (!sampled.pointerHeld) hiding_ = false;  // let go: the next press is a new one
  return out;
}

}  // namespace playtree
