#pragma once
// The input of one frame as components read it.
#include "engine/core/math.h"

namespace playtree {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct InputState {
  int touchCount = 0;
  TouchPhase touchPhase = TouchPhase::Stationary;  // of the first touch
  Vec2 touchPosition;                              // of the first touch, pixels from the lower-left

  // The primary pointer: the mouse, driven by the first touch as well.
  Vec2 pointer;
  bool pointerDown = false;  // went down this frame
  bool pointerUp = false;    // went up this frame
  bool pointerHeld = false;
  bool pointerMoved = false;  // moved this frame

  bool escapeDown = false;  // went down this frame (the phone's back key too)
};

// What a frame's raw events set; the engine turns it into the InputState of the frame.
struct RawInput {
  bool touchEvent = false;  // a touch line this frame
  TouchPhase touchPhase = TouchPhase::Stationary;
  Vec2 touchPosition;
  int touchCount = -1;  // -1: unchanged
  bool mouseMoved = false;
  Vec2 mousePosition;
  bool mouseDown = false, mouseUp = false;
  bool escape = false;
};

// One frame of mouse input: the pointer moves to `at`, and the left button may go down or up.
inline RawInput mouseInput(Vec2 at, bool down = false, bool up = false) {
  RawInput raw;
  raw.mouseMoved = true;
  raw.mousePosition = at;
  raw.mouseDown = down;
  raw.mouseUp = up;
  return raw;
}

}  // namespace playtree
