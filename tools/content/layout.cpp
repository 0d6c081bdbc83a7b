/*
 * Places items with plain arithmetic and a seeded generator, so equal inputs give equal layouts.
 * slotGrid chooses a grid, zigzag can stagger a single row of it, and scattered turns the slots
 * into shuffled, jittered positions. Each draw advances the Shuffler's one state, so the order of
 * calls that share it affects the result.
 */
#include "tools/content/layout.h"

#include <algorithm>
#include <cmath>

namespace playtree::content {

Shuffler::Shuffler(std::string_view seed) : state_(1469598103934665603ull) {
  for (unsigned char c : seed) state_ = (state_ ^ c) * 1099511628211ull;  // FNV-1a
}

std::uint64_t Shuffler::next() {
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

// The top 53 bits fit a double exactly, and dividing by 2^53 keeps the result below 1.
double Shuffler::unit() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }

std::vector<int> Shuffler::permutation(int n) {
  std::vector<int> order(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) order[static_cast<std::size_t>(i)] = i;
  // Fisher-Yates from the end; std::shuffle does not promise the same order on every standard
  // library.
  for (int i = n - 1; i > 0; --i) {
    const int j = static_cast<int>(next() % static_cast<std::uint64_t>(i + 1));
    std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
  }
  return order;
}

SlotGrid slotGrid(int count, double w, double h, const Area& area, double margin) {
  SlotGrid best;
  best.fit = -1;
  for (int columns = 1; columns <= count; ++columns) {
    // Rounded up: 7 items in 3 columns need 3 rows.
    const int rows = (count + columns - 1) / columns;
    const double sw = area.width() / columns, sh = area.height() / rows;
    const double fit = std::min({1.0, margin * sw / w, margin * sh / h});
    // Prefer the larger fit; among equal fits, the grid with fewer empty slots.
    const int empty = columns * rows - count, bestEmpty = best.columns * best.rows - count;
    // The tolerance keeps rounding noise from deciding between equal fits. On a full tie the
    // earlier grid, with fewer columns, stays.
    if (fit > best.fit + 1e-9 || (std::abs(fit - best.fit) <= 1e-9 && empty < bestEmpty)) {
      best.columns = columns;
      best.rows = rows;
      best.fit = fit;
      best.slotWidth = sw;
      best.slotHeight = sh;
    }
  }
  best.centres.clear();
  for (int i = 0; i < count; ++i) {
    const int row = i / best.columns, column = i % best.columns;
    // With 5 items in 3 columns the last row holds 2, so it starts one slot width left of the
    // centre.
    const int inRow = std::min(best.columns, count - row * best.columns);
    const double rowLeft = area.centre().x - inRow * best.slotWidth / 2;
    best.centres.push_back({rowLeft + (column + 0.5) * best.slotWidth, area.top - (row + 0.5) * best.slotHeight});
  }
  return best;
}

SlotGrid zigzag(const SlotGrid& grid, double h, const Area& area, double margin) {
  const double half = area.height() / 2;
  if (grid.rows != 1 || grid.centres.size() < 2 || margin * half < h * grid.fit) return grid;
  SlotGrid out = grid;
  out.slotHeight = half;
  // Even slots take the middle of the upper half, odd ones the lower; x stays.
  for (std::size_t i = 0; i < out.centres.size(); ++i)
    out.centres[i].y = area.top - (static_cast<double>(i % 2) + 0.5) * half;
  return out;
}

std::vector<Point> scattered(const SlotGrid& grid, double itemW, double itemH, Shuffler& shuffler, double jitter) {
  // A slot 2 wide with an item 1 wide at fit 1 and jitter 0.5 lets x move by up to 0.25 either
  // way.
  const double roomX = std::max(0.0, (grid.slotWidth - itemW * grid.fit) / 2) * jitter;
  const double roomY = std::max(0.0, (grid.slotHeight - itemH * grid.fit) / 2) * jitter;
  std::vector<Point> out;
  // The permutation is drawn before the offsets, and a braced list evaluates x before y; changing
  // either order changes the layouts.
  for (int slot : shuffler.permutation(static_cast<int>(grid.centres.size()))) {
    const Point c = grid.centres[static_cast<std::size_t>(slot)];
    out.push_back({c.x + shuffler.between(-roomX, roomX), c.y + shuffler.between(-roomY, roomY)});
  }
  return out;
}

std::vector<Point> cellCentres(int columns, int rows, const Area& area) {
  std::vector<Point> out;
  const double cw = area.width() / columns, ch = area.height() / rows;
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column)
      out.push_back({area.left + (column + 0.5) * cw, area.top - (row + 0.5) * ch});
  return out;
}

}  // namespace playtree::content
