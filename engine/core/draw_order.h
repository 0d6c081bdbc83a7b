#pragma once
// The order things are drawn in, which is also what decides the one on top where two overlap:
// lower sprite order first, then further (higher z) first, then scene order. The renderer sorts
// by it and the point query breaks its ties by it.
#include <cstdint>

namespace playtree {

struct DrawKey {
  int order = 0;
  float z = 0;
  std::uint64_t sequence = 0;  // the object's creation index: scene order
};

// True when a is drawn before b, so that b covers a.
constexpr bool drawnBefore(const DrawKey& a, const DrawKey& b) {
  if (a.order != b.order) return a.order < b.order;
  if (a.z != b.z) return a.z > b.z;
  return a.sequence < b.sequence;
}

}  // namespace playtree
