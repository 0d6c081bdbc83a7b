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
  last_ = SDL_GetPerformanceCounter();
  return fixed_ ? *fixed_ : std::min(measured, kLongestInterval);
}

void FrameClock::pace() const {
  double left = kFramePeriod - secondsSince(last_);
  if (left > 0) SDL_Delay(static_cast<Uint32>(left * 1000));
}

}  // namespace playtree::app
