/*
 * Times frames with SDL's performance counter, from one stamp that tick renews and untilNextFrame
 * reads.
 */
#include "app/window/frame_clock.h"

#include <algorithm>

namespace playtree::app {
namespace {

constexpr float kLongestInterval = 0.1f;
constexpr double kFramePeriod = 1.0 / 60;

double secondsSince(Uint64 then) {
  return static_cast<double>(SDL_GetPerformanceCounter() - then) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

float FrameClock::tick() {
  float measured = static_cast<float>(secondsSince(last_));
  // Renewed under a fixed interval too, since untilNextFrame still counts from it.
  last_ = SDL_GetPerformanceCounter();
  return fixed_ ? *fixed_ : std::min(measured, kLongestInterval);
}

// Negative once the frame is overdue: 20 ms after a tick it gives about -3.3 ms.
double FrameClock::untilNextFrame() const { return kFramePeriod - secondsSince(last_); }

}  // namespace playtree::app
