#pragma once
// Repeated taps are not new taps, where a scene asks for it (the RepeatGuard component). After a
// scene change that the frame's input caused (a tap, a key), a press that begins within the
// window is hidden from the new scene until it is let go, and so is Escape, and each such repeat
// keeps the window open for another window's length; a press held through the change is hidden
// until it is let go, so a finger resting on the screen does not tap the new scene. A triple tap
// on "next" moves one level.
#include "engine/input/input_state.h"

namespace playtree {

class RepeatFilter {
 public:
  // A guarded scene was opened at the end of a frame whose input the scene saw as `seen`.
  void sceneChanged(double now, double windowSeconds, const InputState& seen, const InputState& sampled);
  // A scene without the guard: from now on every press acts.
  void reset() { *this = {}; }
  // The frame's input as the scene sees it.
  InputState filter(const InputState& sampled, double now);

 private:
  double window_ = 0;
  double until_ = -1;
  bool hiding_ = false;
};

}  // namespace playtree
