#pragma once
// Random input as a child gives it: taps, drags, two- and three-finger touches and the back key,
// one frame of raw input at a time, from one seeded generator.
#include <cstdint>
#include <random>

#include "engine/input/input_state.h"

namespace playtree::tools {

class RandomPlayer {
 public:
  RandomPlayer(std::uint32_t seed, int width, int height) : random_(seed), width_(width), height_(height) {}
  RawInput next();

 private:
  enum class Gesture { None, Drag, Touch };
  Vec2 anywhere();
  RawInput startGesture();
  RawInput continueGesture();

  std::mt19937 random_;
  int width_, height_;
  Gesture gesture_ = Gesture::None;
  int framesLeft_ = 0;
  Vec2 at_;
};

}  // namespace playtree::tools
