#pragma once
// The engine's one seeded random generator.
#include <cstdint>
#include <random>

namespace playtree {

class Random {
 public:
  explicit Random(std::uint32_t seed = 1) : generator_(seed) {}
  // An integer from lower up to, not including, upper; lower itself when the range is empty.
  int range(int lower, int upper) {
    if (upper <= lower) return lower;
    return std::uniform_int_distribution<int>(lower, upper - 1)(generator_);
  }

 private:
  std::mt19937 generator_;
};

}  // namespace playtree
