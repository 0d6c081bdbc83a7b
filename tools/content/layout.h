// Placement helpers shared by the scene kinds: a seeded generator that gives the same numbers on
// every machine, grids of slots in a rectangle, and world-unit conversions.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace playtree::content {

inline constexpr double kPixelsPerUnit = 100;  // a sprite's pixels per world unit at scale 1
// Screen pixels per world unit on a 1920x1080 screen, whose camera shows 10 units of height: the
// size every picture is made sharp for (no picture is drawn larger than its pixels there).
inline constexpr double kSharpPixelsPerUnit = 108;
// A sliced panel's picture pixels per world unit: its border is drawn at 0.9 of its pixels on a
// 1920x1080 screen and 1.2 on a 2560x1440 one.
inline constexpr double kSlicedPixelsPerUnit = 120;

struct Point {
  double x = 0, y = 0;
};

// An axis-aligned rectangle in world units (or pixels, for screen-space layers).
struct Area {
  double left = 0, bottom = 0, right = 0, top = 0;
  double width() const { return right - left; }
  double height() const { return top - bottom; }
  Point centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
};

inline Area inflated(const Area& a, double by) { return {a.left - by, a.bottom - by, a.right + by, a.top + by}; }
inline Area mirrored(const Area& a) { return {-a.right, a.bottom, -a.left, a.top}; }  // across x = 0

// A small generator (splitmix64) seeded from a text, so each scene's layout is its own and the
// same on every build.
class Shuffler {
 public:
  explicit Shuffler(std::string_view seed);
  double unit();  // in [0, 1)
  double between(double lo, double hi) { return lo + (hi - lo) * unit(); }
  std::vector<int> permutation(int n);

 private:
  std::uint64_t next();
  std::uint64_t state_;
};

// Slots for `count` items of size w x h in `area`: the grid (rows filled from the top, a short last
// row centred) that lets the items be largest; `fit` is the scale (at most 1) at which they fit
// with a margin.
struct SlotGrid {
  int columns = 1, rows = 1;
  double fit = 1;
  std::vector<Point> centres;  // `count` of them, row by row
  double slotWidth = 0, slotHeight = 0;
};
SlotGrid slotGrid(int count, double w, double h, const Area& area, double margin = 0.88);

// A single row of slots made a zigzag over the area's upper and lower halves, when items of height
// `h` still fit a half at the grid's `fit` with the margin; any other grid is returned as it is.
// A tall tray's few items then spread over its height instead of a band across its middle.
SlotGrid zigzag(const SlotGrid& grid, double h, const Area& area, double margin = 0.88);

// Slot centres shuffled and moved by up to `jitter` of each slot's free room, so a tray looks
// scattered rather than ruled.
std::vector<Point> scattered(const SlotGrid& grid, double itemW, double itemH, Shuffler& shuffler, double jitter);

// A grid of `columns` x `rows` equal cells covering `area`, centres row by row from the top left.
std::vector<Point> cellCentres(int columns, int rows, const Area& area);

}  // namespace playtree::content
