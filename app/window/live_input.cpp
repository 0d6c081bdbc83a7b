#include "app/window/live_input.h"

#include <SDL.h>

#include "app/window/screen.h"

namespace playtree::app {

LiveInput::LiveInput() { SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0"); }

void LiveInput::take(const SDL_Event& e, const Screen& screen) {
  using Kind = Event::Kind;
  switch (e.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      takeFinger(e.tfinger, e.type, screen);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        queue_.push_back({Kind::MouseMove, {}, screen.toPixels(e.motion.x, e.motion.y), 0});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      queue_.push_back({e.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp,
                        {},
                        screen.toPixels(e.button.x, e.button.y),
                        0});
      break;
    case SDL_KEYDOWN:
      if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
        queue_.push_back({Kind::Escape, {}, {}, 0});
      break;
    default:
      break;
  }
}

void LiveInput::takeFinger(const SDL_TouchFingerEvent& finger, Uint32 type, const Screen& screen) {
  using Kind = Event::Kind;
  Vec2 at = screen.fingerToPixels(finger.x, finger.y);
  if (type == SDL_FINGERDOWN) {
    fingers_.insert(finger.fingerId);
    queue_.push_back({Kind::Touches, {}, {}, static_cast<int>(fingers_.size())});
    if (!first_) {
      first_ = finger.fingerId;
      queue_.push_back({Kind::Touch, TouchPhase::Began, at, 0});
    }
  } else if (type == SDL_FINGERMOTION) {
    if (first_ == finger.fingerId) queue_.push_back({Kind::Touch, TouchPhase::Moved, at, 0});
  } else {
    fingers_.erase(finger.fingerId);
    if (first_ == finger.fingerId) {
      first_.reset();
      queue_.push_back({Kind::Touch, TouchPhase::Ended, at, 0});
    }
    queue_.push_back({Kind::Touches, {}, {}, static_cast<int>(fingers_.size())});
  }
}

RawInput LiveInput::nextFrame() {
  RawInput raw;
  while (!queue_.empty() && fold(raw, queue_.front())) queue_.pop_front();
  return raw;
}

// Adds one event to the frame; false when it must wait for the next frame because the frame
// already has a change it would hide (a second press or release, a move after a press).
bool LiveInput::fold(RawInput& raw, const Event& e) {
  using Kind = Event::Kind;
  bool buttonChanged = raw.mouseDown || raw.mouseUp;
  switch (e.kind) {
    case Kind::Touch:
      if (raw.touchEvent && !(raw.touchPhase == TouchPhase::Moved && e.phase == TouchPhase::Moved)) return false;
      raw.touchEvent = true;
      raw.touchPhase = e.phase;
      raw.touchPosition = e.position;
      return true;
    case Kind::Touches:
      // A lifted first finger still counts in the frame its touch ends, as on phones and in the
      // headless runner; the lower count comes the frame after.
      if (raw.touchEvent && (raw.touchPhase == TouchPhase::Ended || raw.touchPhase == TouchPhase::Canceled))
        return false;
      raw.touchCount = e.count;
      return true;
    case Kind::MouseMove:
    case Kind::MouseDown:
    case Kind::MouseUp:
      if (buttonChanged) return false;
      raw.mouseMoved = true;
      raw.mousePosition = e.position;
      raw.mouseDown = e.kind == Kind::MouseDown;
      raw.mouseUp = e.kind == Kind::MouseUp;
      return true;
    case Kind::Escape:
      if (raw.escape) return false;
      raw.escape = true;
      return true;
  }
  return true;
}

}  // namespace playtree::app
