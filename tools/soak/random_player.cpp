/*
 * Produces input one frame per call: next starts a gesture when none is running and otherwise
 * moves the current one on. The kind, position and remaining frames are kept between calls, and
 * all draws share one generator, so an added draw changes everything after it.
 */
#include "tools/soak/random_player.h"

namespace playtree::tools {

Vec2 RandomPlayer::anywhere() {
  std::uniform_real_distribution<float> x(0, static_cast<float>(width_)), y(0, static_cast<float>(height_));
  return {x(random_), y(random_)};
}

RawInput RandomPlayer::next() { return gesture_ == Gesture::None ? startGesture() : continueGesture(); }

RawInput RandomPlayer::startGesture() {
  RawInput raw;
  // Of 100 rolls, 0 to 39 pause, 40 to 69 use the mouse, 70 to 96 touch and 97 to 99 press Escape.
  int roll = std::uniform_int_distribution<int>(0, 99)(random_);
  if (roll < 40) return raw;  // a pause
  at_ = anywhere();
  framesLeft_ = std::uniform_int_distribution<int>(1, 12)(random_);
  if (roll < 97 && roll >= 70) {
    gesture_ = Gesture::Touch;
    raw.touchEvent = true;
    raw.touchPhase = TouchPhase::Began;
    raw.touchPosition = at_;
    raw.touchCount = std::uniform_int_distribution<int>(1, 3)(random_);
  } else if (roll < 70) {
    gesture_ = Gesture::Drag;  // a tap is a drag of one frame
    raw.mouseMoved = raw.mouseDown = true;
    raw.mousePosition = at_;
  } else {
    raw.escape = true;
  }
  return raw;
}

RawInput RandomPlayer::continueGesture() {
  RawInput raw;
  std::uniform_real_distribution<float> step(-40, 40);
  // Positions are not clamped, so a drag may leave the screen.
  at_ = {at_.x + step(random_), at_.y + step(random_)};
  bool last = --framesLeft_ <= 0;
  if (gesture_ == Gesture::Touch) {
    raw.touchEvent = true;
    raw.touchPhase = last ? TouchPhase::Ended : TouchPhase::Moved;
    raw.touchPosition = at_;
    if (last) raw.touchCount = 0;
  } else {
    raw.mouseMoved = true;
    raw.mouseUp = last;
    raw.mousePosition = at_;
  }
  if (last) gesture_ = Gesture::None;
  return raw;
}

}  // namespace playtree::tools
