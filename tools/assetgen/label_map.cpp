/*
 * Passes over the pixel grid that split a label map into regions, measure how deep and how square
 * each region is, and flood open pixels from their neighbours. The functions share only the table
 * of side steps. connectedRegions numbers without gaps from 0, which suits the indexing in
 * largestSquares; growInto alone changes its map in place.
 */
#include "tools/assetgen/label_map.h"

#include <algorithm>
#include <array>
#include <deque>
#include <limits>

namespace assetgen {

namespace {

constexpr std::array<std::array<int, 2>, 4> kSides{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

}  // namespace

LabelMap connectedRegions(const LabelMap& values, int& count) {
  LabelMap regions(values.width, values.height, -1);
  count = 0;
  std::vector<std::array<int, 2>> stack;
  for (int y = 0; y < values.height; ++y) {
    for (int x = 0; x < values.width; ++x) {
      if (values.at(x, y) < 0 || regions.at(x, y) >= 0) continue;
      const int value = values.at(x, y);
      regions.at(x, y) = count;
      stack.push_back({x, y});
      while (!stack.empty()) {
        const auto [cx, cy] = stack.back();
        stack.pop_back();
        for (const auto& [dx, dy] : kSides) {
          const int nx = cx + dx, ny = cy + dy;
          // value is never negative, so the -1 that get returns outside the map ends the test
          // before regions.at could index out of range.
          if (values.get(nx, ny) != value || regions.at(nx, ny) >= 0) continue;
          regions.at(nx, ny) = count;
          stack.push_back({nx, ny});
        }
      }
      ++count;
    }
  }
  return regions;
}

std::vector<double> rimDistance(const LabelMap& map) {
  const int w = map.width, h = map.height;
  // Halved so that adding a step's cost cannot overflow.
  constexpr int kFar = std::numeric_limits<int>::max() / 2;
  std::vector<int> d(map.labels.size(), 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int label = map.at(x, y);
      if (label < 0) continue;
      bool rim = false;
      for (const auto& [dx, dy] : kSides) rim = rim || map.get(x + dx, y + dy) != label;
      // Held in thirds of a pixel: across a long strip five pixels wide the values become 3, 6, 9,
      // 6, 3, which divide to 1, 2, 3, 2, 1.
      d[static_cast<std::size_t>(y) * w + x] = rim ? 3 : kFar;
    }
  }
  // Two chamfer passes; a step only links pixels of the same region.
  auto relax = [&](int x, int y, int dx, int dy, int cost) {
    const int nx = x + dx, ny = y + dy;
    if (map.get(nx, ny) != map.at(x, y)) return;
    int& here = d[static_cast<std::size_t>(y) * w + x];
    here = std::min(here, d[static_cast<std::size_t>(ny) * w + nx] + cost);
  };
  // Each pass draws on neighbours it has already visited, here the left one and the row above, so
  // the loop directions matter.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (map.at(x, y) < 0) continue;
      relax(x, y, -1, 0, 3);
      relax(x, y, 0, -1, 3);
      relax(x, y, -1, -1, 4);
      relax(x, y, 1, -1, 4);
    }
  for (int y = h - 1; y >= 0; --y)
    for (int x = w - 1; x >= 0; --x) {
      if (map.at(x, y) < 0) continue;
      relax(x, y, 1, 0, 3);
      relax(x, y, 0, 1, 3);
      relax(x, y, 1, 1, 4);
      relax(x, y, -1, 1, 4);
    }
  std::vector<double> out(d.size());
  std::transform(d.begin(), d.end(), out.begin(), [](int v) { return v / 3.0; });
  return out;
}

std::vector<int> largestSquares(const LabelMap& regions, int count) {
  std::vector<int> best(count, 0), above(regions.width + 1, 0), row(regions.width + 1, 0);
  for (int y = 0; y < regions.height; ++y) {
    for (int x = 0; x < regions.width; ++x) {
      const int r = regions.at(x, y);
      const std::size_t i = static_cast<std::size_t>(x) + 1;
      if (r < 0) {
        row[i] = 0;
        continue;
      }
      const bool grows = regions.get(x - 1, y) == r && regions.get(x, y - 1) == r && regions.get(x - 1, y - 1) == r;
      // Side of the largest square whose bottom right corner is this pixel. In a 3 by 3 region the
      // last pixel sees 2, 2 and 2 and gets 3.
      row[i] = grows ? 1 + std::min({row[i - 1], above[i], above[i - 1]}) : 1;
      best[r] = std::max(best[r], row[i]);
    }
    std::swap(row, above);
  }
  return best;
}

void growInto(LabelMap& map, int open, int unreached) {
  std::deque<std::array<int, 2>> queue;
  for (int y = 0; y < map.height; ++y)
    for (int x = 0; x < map.width; ++x)
      if (map.at(x, y) >= 0) queue.push_back({x, y});
  while (!queue.empty()) {
    const auto [x, y] = queue.front();
    queue.pop_front();
    for (const auto& [dx, dy] : kSides) {
      const int nx = x + dx, ny = y + dy;
      // open must be below -1: get also returns -1 outside the map, and the write below would then
      // leave it. Labelling on queueing lets each pixel enter once.
      if (map.get(nx, ny) != open) continue;
      map.at(nx, ny) = map.at(x, y);
      queue.push_back({nx, ny});
    }
  }
  std::replace(map.labels.begin(), map.labels.end(), open, unreached);
}

}  // namespace assetgen
