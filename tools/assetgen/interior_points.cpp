/*
 * Picks well-spread points inside one part of a label map. Pixels deep enough in the part form a
 * pool, narrowed to those outside the avoided boxes if there are any. The points are then taken
 * greedily from that pool. The rim distances must have the same size and row order as the label
 * map, since both are read with one index.
 */
#include "tools/assetgen/interior_points.h"

#include <algorithm>
#include <limits>

namespace assetgen {

namespace {

// A point must keep this far from the part's rim, and later points this far from earlier ones.
constexpr double kMinDepth = 2.0;
// Compared with squared distances, which keeps the test in whole numbers.
constexpr long kMinSpacingSquared = 3 * 3;

bool inside(const PixelBox& box, int x, int y) {
  return x >= box.minX && x <= box.maxX && y >= box.minY && y <= box.maxY;
}

std::vector<PixelPos> candidates(const LabelMap& parts,
                                 const std::vector<double>& rim,
                                 int part,
                                 const std::vector<PixelBox>& avoid) {
  double deepest = 0;
  for (std::size_t i = 0; i < rim.size(); ++i)
    if (parts.labels[i] == part) deepest = std::max(deepest, rim[i]);
  // Half the greatest depth, but at least kMinDepth, and never more than the part offers. Depth 10
  // gives a floor of 5, depth 3 gives 2, and a thin part of depth 1 gives 1, so it still has
  // candidates.
  const double floor = std::min(deepest, std::max(kMinDepth, deepest / 2));
  std::vector<PixelPos> all, clear;
  for (int y = 0; y < parts.height; ++y) {
    for (int x = 0; x < parts.width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * parts.width + x;
      if (parts.labels[i] != part || rim[i] < floor) continue;
      all.push_back({x, y});
      if (std::none_of(avoid.begin(), avoid.end(), [&](const PixelBox& b) { return inside(b, x, y); }))
        clear.push_back({x, y});
    }
  }
  return clear.empty() ? all : clear;
}

long distanceSquared(PixelPos a, PixelPos b) {
  const long dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy;
}

}  // namespace

std::vector<PixelPos> interiorPoints(
    const LabelMap& parts, const std::vector<double>& rim, int part, int count, const std::vector<PixelBox>& avoid) {
  const std::vector<PixelPos> pool = candidates(parts, rim, part, avoid);
  std::vector<PixelPos> chosen;
  if (pool.empty() || count <= 0) return chosen;
  // Start at the deepest pixel, then add the pixel farthest from those already chosen.
  chosen.push_back(*std::max_element(pool.begin(), pool.end(), [&](PixelPos a, PixelPos b) {
    return rim[static_cast<std::size_t>(a.y) * parts.width + a.x] <
           rim[static_cast<std::size_t>(b.y) * parts.width + b.x];
  }));
  while (static_cast<int>(chosen.size()) < count) {
    PixelPos best{};
    long bestGap = -1;
    for (const PixelPos& p : pool) {
      long gap = std::numeric_limits<long>::max();
      for (const PixelPos& c : chosen) gap = std::min(gap, distanceSquared(p, c));
      // The strict comparison lets the first pixel in reading order win a tie, so the result is
      // repeatable.
      if (gap > bestGap) {
        bestGap = gap;
        best = p;
      }
    }
    // Stops once even the best pixel is too close, so fewer than `count` points may come back.
    // Chosen pixels have gap 0 and cannot be picked twice.
    if (bestGap < kMinSpacingSquared) break;
    chosen.push_back(best);
  }
  return chosen;
}

PixelBox partBounds(const LabelMap& parts, int part) {
  // A part without pixels keeps this inverted box, which empty() recognises.
  PixelBox box{parts.width, parts.height, -1, -1};
  for (int y = 0; y < parts.height; ++y) {
    for (int x = 0; x < parts.width; ++x) {
      if (parts.at(x, y) != part) continue;
      box.minX = std::min(box.minX, x);
      box.maxX = std::max(box.maxX, x);
      box.minY = std::min(box.minY, y);
      box.maxY = std::max(box.maxY, y);
    }
  }
  return box;
}

}  // namespace assetgen
