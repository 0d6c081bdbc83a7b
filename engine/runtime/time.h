#pragma once
// Frame interval and a smoothed interval: the mean of the last intervals.
#include <array>
#include <cstddef>

namespace playtree {

class FrameTime {
 public:
  void advance(float dt) {
    dt_ = dt;
    elapsed_ += dt;
    history_[next_] = dt;
    next_ = (next_ + 1) % history_.size();
    if (count_ < history_.size()) ++count_;
    float sum = 0;
    for (std::size_t i = 0; i < count_; ++i) sum += history_[i];
    smooth_ = sum / static_cast<float>(count_);
  }
  float delta() const { return dt_; }
  float smoothDelta() const { return smooth_; }
  double elapsed() const { return elapsed_; }  // seconds of frames run so far

 private:
  std::array<float, 10> history_{};
  std::size_t next_ = 0, count_ = 0;
  float dt_ = 1.0f / 60, smooth_ = 1.0f / 60;
  double elapsed_ = 0;
};

}  // namespace playtree
