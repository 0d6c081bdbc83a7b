/*
 * Finds rectangles that cover the visible area of each part of a layered picture. readAlpha
 * reduces a PNG to its alpha channel; partBoxes lays a grid over equally sized parts, counts
 * opaque pixels per cell, gives cells to the part with the most, and has merged join them into
 * rectangles. The order of the parts matters, as later ones count as drawn on top.
 */
#include "tools/content/alpha_boxes.h"

#include <png.h>

#include <algorithm>

#include "tools/content/json_file.h"

namespace playtree::content {

namespace {

// Alpha from the middle of the range upwards counts as opaque, so faint edges and shadows do not.
constexpr std::uint8_t kOpaque = 128;

using CellSet = std::vector<std::vector<bool>>;  // [row][column]

struct Grid {
  int columns = 0, rows = 0, cell = 0, width = 0, height = 0;
  // Cells at the right and bottom edges may be cut off: with width 100 and cell 16, column 6 is 4
  // pixels wide, so a full-height cell there has 64 pixels, not 256.
  int pixels(int r, int c) const {
    return (std::min(width, (c + 1) * cell) - c * cell) * (std::min(height, (r + 1) * cell) - r * cell);
  }
};

// Opaque pixels of one image in each cell.
std::vector<std::vector<int>> counts(const AlphaImage& image, const Grid& g) {
  std::vector<std::vector<int>> out(static_cast<std::size_t>(g.rows),
                                    std::vector<int>(static_cast<std::size_t>(g.columns)));
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.at(x, y) >= kOpaque) ++out[static_cast<std::size_t>(y / g.cell)][static_cast<std::size_t>(x / g.cell)];
  return out;
}

struct Run {
  int from = 0, to = 0;  // cells [from, to)
  int top = 0;           // first row of the rectangle it grows
};

// Splits a row into its maximal stretches of set cells; {0, 1, 1, 0, 1} gives [1, 3) and [4, 5).
std::vector<Run> runsOf(const std::vector<bool>& row, int r) {
  std::vector<Run> runs;
  for (std::size_t c = 0; c < row.size();) {
    if (!row[c]) {
      ++c;
      continue;
    }
    std::size_t end = c;
    while (end < row.size() && row[end]) ++end;
    runs.push_back({static_cast<int>(c), static_cast<int>(end), r});
    c = end;
  }
  return runs;
}

// Sweeps down the rows, keeping the rectangles that can still grow in open. A run with exactly the
// same columns as one above continues it; any other change of shape closes the old rectangle and
// starts a new one.
std::vector<PixelRect> merged(const CellSet& set, const Grid& g) {
  std::vector<PixelRect> out;
  auto close = [&](const Run& run, int endRow) {
    const int x = run.from * g.cell, y = run.top * g.cell;
    out.push_back({x, y, std::min(g.width, run.to * g.cell) - x, std::min(g.height, endRow * g.cell) - y});
  };
  std::vector<Run> open;
  // The extra pass at r == g.rows sees an empty row, which closes the rectangles that reach the
  // bottom.
  for (int r = 0; r <= g.rows; ++r) {
    std::vector<Run> row = r < g.rows ? runsOf(set[static_cast<std::size_t>(r)], r) : std::vector<Run>{};
    for (const Run& run : open) {
      auto same =
          std::find_if(row.begin(), row.end(), [&](const Run& n) { return n.from == run.from && n.to == run.to; });
      // Inheriting the top row is what extends the rectangle downwards.
      if (same != row.end()) same->top = run.top;
      else close(run, r);
    }
    open = std::move(row);
  }
  // Rectangles are emitted in the order they close, so sorting puts them in order from top to
  // bottom, then left to right.
  std::sort(out.begin(), out.end(), [](const PixelRect& a, const PixelRect& b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
  });
  return out;
}

}  // namespace

AlphaImage readAlpha(const std::filesystem::path& file) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, file.c_str()))
    throw ContentError(file.string() + ": cannot be read as a PNG (" + png.message + ")");
  // Asking for RGBA makes libpng convert any PNG colour type, so alpha is the fourth byte of each
  // pixel below.
  png.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, rgba.data(), 0, nullptr)) {
    png_image_free(&png);
    throw ContentError(file.string() + ": cannot be decoded (" + png.message + ")");
  }
  AlphaImage image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
  image.alpha.reserve(rgba.size() / 4);
  for (std::size_t i = 3; i < rgba.size(); i += 4) image.alpha.push_back(rgba[i]);
  return image;
}

PartBoxes partBoxes(const std::vector<AlphaImage>& parts, int cell, double share) {
  if (parts.empty()) return {};
  // Rounds up, so a partial cell at the edge still gets a column or row.
  Grid g{
      (parts[0].width + cell - 1) / cell, (parts[0].height + cell - 1) / cell, cell, parts[0].width, parts[0].height};
  std::vector<std::vector<std::vector<int>>> count;
  for (const AlphaImage& p : parts) {
    if (p.width != g.width || p.height != g.height) throw ContentError("the parts of a picture differ in size");
    count.push_back(counts(p, g));
  }
  std::vector<CellSet> won(
      parts.size(), CellSet(static_cast<std::size_t>(g.rows), std::vector<bool>(static_cast<std::size_t>(g.columns))));
  for (int r = 0; r < g.rows; ++r)
    for (int c = 0; c < g.columns; ++c) {
      std::size_t best = 0;
      for (std::size_t k = 1; k < parts.size(); ++k)
        if (count[k][r][c] >= count[best][r][c]) best = k;  // a tie goes to the part drawn on top
      // The share is measured against the cell's real area, so cut-off cells are not at a
      // disadvantage. The test for more than 0 keeps blank cells unowned even with a share of 0.
      if (count[best][r][c] > 0 && count[best][r][c] >= share * g.pixels(r, c)) won[best][r][c] = true;
    }
  PartBoxes out;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    bool any = false;
    for (const auto& row : won[k]) any = any || std::find(row.begin(), row.end(), true) != row.end();
    // A part that won no cell, being thin or covered by others, falls back to its own densest
    // cells: with a maximum of 40, those with 20 or more. These may overlap another part's cells.
    // A fully transparent part has a maximum of 0 and ends up with no rectangles.
    if (!any) {
      int most = 0;
      for (const auto& row : count[k]) most = std::max(most, *std::max_element(row.begin(), row.end()));
      for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.columns; ++c) won[k][r][c] = most > 0 && 2 * count[k][r][c] >= most;
    }
    out.push_back(merged(won[k], g));
  }
  return out;
}

}  // namespace playtree::content
