// Label maps: one integer per pixel, rows top to bottom; a negative label marks "no region".
#pragma once

#include <vector>

namespace assetgen {

struct LabelMap {
  int width = 0;
  int height = 0;
  std::vector<int> labels;

  LabelMap() = default;
  LabelMap(int w, int h, int fill) : width(w), height(h), labels(static_cast<std::size_t>(w) * h, fill) {}

  int& at(int x, int y) { return labels[static_cast<std::size_t>(y) * width + x]; }
  int at(int x, int y) const { return labels[static_cast<std::size_t>(y) * width + x]; }
  // Outside the map counts as no region.
  int get(int x, int y) const { return x < 0 || y < 0 || x >= width || y >= height ? -1 : at(x, y); }
};

// Splits equal non-negative values into 4-connected regions numbered 0, 1, ... in reading order.
// Negative values stay -1. `count` receives the number of regions.
LabelMap connectedRegions(const LabelMap& values, int& count);

// Distance in pixels (3-4 chamfer) from each labelled pixel to the nearest pixel that does not
// carry its label, the edge of the map included: a pixel on a region's rim has distance 1.
// Unlabelled pixels get 0.
std::vector<double> rimDistance(const LabelMap& map);

// The side of the largest square of each region's pixels, for regions 0 to count - 1.
std::vector<int> largestSquares(const LabelMap& regions, int count);

// Gives each pixel labelled `open` the label of the region that reaches it first, growing all
// regions breadth first in step; pixels that no region reaches get `unreached`.
void growInto(LabelMap& map, int open, int unreached);

}  // namespace assetgen
