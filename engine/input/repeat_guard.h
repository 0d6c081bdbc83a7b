#pragma once
// Repeated taps are not new taps. After a scene change that the frame's input caused (a tap, a
// key), a press that begins within kWindowSeconds is hidden from the new scene until it is let go,
// and so is Escape, and each such repeat keeps the window open for another kWindowSeconds; a press held through any
// scene change is hidden until it is let go, so a finger resting on the screen does not tap the new scene. A triple tap
// on "next" moves one level.
#include "engine/input/input_state.h"

namespace playtree {

class RepeatGuard {
 public:
  static constexpr double kWindowSeconds = 0.3;

  // A scene was opened at the end of a frame whose input the scene saw as `seen`.
  void sceneChanged(double now, const InputState& seen, const InputState& sampled);
  void reset() { *this = {}; }
  // The frame's input as the scene sees it.
  InputState filter(const InputState& sampled, double now);

 private:
  double until_ = -1;
  bool hiding_ = false;
};

}  // namespace playtree
