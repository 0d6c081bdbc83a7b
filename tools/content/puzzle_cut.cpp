#include "tools/content/puzzle_cut.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "tools/content/json_file.h"

namespace playtree::content {

namespace {

constexpr std::uint8_t kVisible = 32;  // alpha of a pixel that shows
constexpr double kLeastSide = 0.3;     // of a grid cell's side: a thinner piece is a sliver

// A run of grid cells, [c0, c1) x [r0, r1), and the face of the piece cut from it.
struct Block {
  int c0, c1, r0, r1;
  PixelRect face;
  double share = 0;
  double fill = 0;  // below 1, the piece is too empty or too thin to tell where it goes
};

class Grid {
 public:
  Grid(const AlphaImage& image, int columns, int rows) : image_(image), columns_(columns), rows_(rows) {}

  // The block over those cells, its face trimmed to the pixels that are not wholly clear; none
  // when nothing there shows.
  std::optional<Block> block(int c0, int c1, int r0, int r1) const {
    const int x0 = edge(image_.width, c0, columns_), x1 = edge(image_.width, c1, columns_);
    const int y0 = edge(image_.height, r0, rows_), y1 = edge(image_.height, r1, rows_);
    int left = x1, right = x0, top = y1, bottom = y0;
    bool shows = false;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const std::uint8_t a = image_.at(x, y);
        if (a == 0) continue;
        shows = shows || a >= kVisible;
        left = std::min(left, x), right = std::max(right, x + 1);
        top = std::min(top, y), bottom = std::max(bottom, y + 1);
      }
    if (!shows) return std::nullopt;
    Block b{c0, c1, r0, r1, {left, top, right - left, bottom - top}};
    b.share = pictureShare(image_, b.face);
    const double side = std::min(b.face.w * columns_ / double(image_.width), b.face.h * rows_ / double(image_.height));
    b.fill = std::min(b.share / kLeastPictureShare, side / kLeastSide);
    return b;
  }

 private:
  static int edge(int size, int i, int parts) { return static_cast<int>(std::lround(double(size) * i / parts)); }

  const AlphaImage& image_;
  int columns_, rows_;
};

// Whether a and b lie side by side or one above the other with the same span, so together they
// are a rectangle of cells.
bool makeRectangle(const Block& a, const Block& b) {
  const bool sideBySide = a.r0 == b.r0 && a.r1 == b.r1 && (a.c1 == b.c0 || b.c1 == a.c0);
  const bool stacked = a.c0 == b.c0 && a.c1 == b.c1 && (a.r1 == b.r0 || b.r1 == a.r0);
  return sideBySide || stacked;
}

// Merges the emptiest (or thinnest) piece into the neighbour that fills the result best; false
// when every piece holds enough.
bool mergeEmptiest(std::vector<Block>& blocks, const Grid& grid) {
  auto emptiest =
      std::min_element(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) { return a.fill < b.fill; });
  if (emptiest == blocks.end() || emptiest->fill >= 1) return false;
  std::optional<Block> best;
  std::size_t partner = 0;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const Block& other = blocks[i];
    if (&other == &*emptiest || !makeRectangle(*emptiest, other)) continue;
    auto merged = grid.block(std::min(emptiest->c0, other.c0),
                             std::max(emptiest->c1, other.c1),
                             std::min(emptiest->r0, other.r0),
                             std::max(emptiest->r1, other.r1));
    if (merged && (!best || merged->fill > best->fill)) best = merged, partner = i;
  }
  if (!best)
    throw ContentError("a piece at " + std::to_string(emptiest->face.x) + "," + std::to_string(emptiest->face.y) +
                       " shows the picture on " + std::to_string(std::lround(emptiest->share * 100)) +
                       "% of its face or is a sliver, and no neighbour makes a rectangle with it");
  const std::size_t self = static_cast<std::size_t>(emptiest - blocks.begin());
  blocks[self] = *best;
  blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(partner));
  return true;
}

}  // namespace

double pictureShare(const AlphaImage& image, const PixelRect& r) {
  if (r.w <= 0 || r.h <= 0) return 0;
  long shown = 0;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) shown += image.at(x, y) >= kVisible ? 1 : 0;
  return static_cast<double>(shown) / (static_cast<double>(r.w) * r.h);
}

std::vector<PuzzleCell> cutPuzzle(const AlphaImage& image, int columns, int rows, bool fromRight) {
  const Grid grid(image, columns, rows);
  std::vector<Block> blocks;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c)
      if (auto b = grid.block(c, c + 1, r, r + 1)) blocks.push_back(*b);
  while (mergeEmptiest(blocks, grid)) {}
  // Reading order: by the row a piece starts in, then from the row's reading end.
  std::sort(blocks.begin(), blocks.end(), [fromRight](const Block& a, const Block& b) {
    if (a.r0 != b.r0) return a.r0 < b.r0;
    return fromRight ? a.c1 > b.c1 : a.c0 < b.c0;
  });
  // Each face reaches a texel into its neighbours: drawn on whole pixels, pieces that overlap a
  // little can never leave a gap between them, whatever the screen's size.
  std::vector<PuzzleCell> cells;
  for (const Block& b : blocks) {
    const int x0 = std::max(0, b.face.x - 1), y0 = std::max(0, b.face.y - 1);
    const int x1 = std::min(image.width, b.face.x + b.face.w + 1), y1 = std::min(image.height, b.face.y + b.face.h + 1);
    cells.push_back({static_cast<int>(cells.size()) + 1, x0, y0, x1 - x0, y1 - y0});
  }
  return cells;
}

}  // namespace playtree::content
