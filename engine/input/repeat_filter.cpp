#include "engine/input/repeat_filter.h"

namespace playtree {

void RepeatFilter::sceneChanged(double now, double windowSeconds, const InputState& seen, const InputState& sampled) {
  window_ = windowSeconds;
  until_ = seen.pointerDown || seen.pointerUp || seen.escapeDown ? now + window_ : -1;
  hiding_ = sampled.pointerHeld;
}

InputState RepeatFilter::filter(const InputState& sampled, double now) {
  InputState out = sampled;
  const bool inWindow = now < until_;
  if (inWindow && (sampled.pointerDown || sampled.escapeDown)) {
    // A repeat keeps the window open: a triple tap a quarter second apart is still one tap.
    until_ = now + window_;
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
