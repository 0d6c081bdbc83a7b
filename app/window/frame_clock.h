#pragma once
// The frame interval the window runs at: the measured time between frames (capped, so a stall
// does not throw objects across the screen), or a fixed interval when one is given.
#include <SDL_timer.h>

#include <optional>

namespace playtree::app {

class FrameClock {
 public:
  explicit FrameClock(std::optional<float> fixed) : fixed_(fixed), last_(SDL_GetPerformanceCounter()) {}
  // The interval since the previous call (the first: since the clock was made).
  float tick();
  // Seconds until the next 60 Hz frame is due, counted from the last tick.
  double untilNextFrame() const;

 private:
  std::optional<float> fixed_;
  Uint64 last_;
};

}  // namespace playtree::app
