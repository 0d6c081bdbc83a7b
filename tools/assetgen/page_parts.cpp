/*
 * Turns a segmented picture into the numbered parts, ink and mean colours of a colouring page.
 * pageParts grows the colour regions into covered gaps, cuts the inked regions out and renumbers
 * the connected pieces; settleThinPieces then merges, inks or sets aside those too thin to keep.
 * The survivors are ranked by area, and ink and slivers are handed to the parts beside them in two
 * steps, with the map for the lines copied in between. closeCracks works on alpha alone and
 * prepares the cover that pageParts expects.
 */
#include "tools/assetgen/page_parts.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>

namespace assetgen {

namespace {

// Both markers stay below -1, the value get returns outside the map, so growInto cannot mistake
// the edge for a pixel to fill.
constexpr int kOpen = -2;
constexpr int kSliver = -3;

// Neighbour piece -> shared border length, for one piece.
std::map<int, long> bordersOf(const LabelMap& pieces, int piece) {
  std::map<int, long> out;
  for (int y = 0; y < pieces.height; ++y)
    for (int x = 0; x < pieces.width; ++x) {
      if (pieces.at(x, y) != piece) continue;
      for (const auto [dx, dy] : {std::array{1, 0}, std::array{-1, 0}, std::array{0, 1}, std::array{0, -1}}) {
        const int n = pieces.get(x + dx, y + dy);
        if (n >= 0 && n != piece) ++out[n];
      }
    }
  return out;
}

// Joins the thin pieces to a neighbour, smallest first, until every piece left holds the square; a
// thin piece with no neighbour is inked, or, when the line drawn round it covers it anyway, left
// to the line as a sliver.
void settleThinPieces(LabelMap& pieces, int count, std::vector<bool>& ink, int minSquare, double lineHalfWidth) {
  std::vector<bool> gone(count, false);
  // Squares, depths, areas and borders are measured afresh each round because a merge changes
  // them. Each round empties one piece, so the loop ends after at most count merges, inkings or
  // slivers. The piece joined may itself still be thin and come up later.
  for (;;) {
    const std::vector<int> square = largestSquares(pieces, count);
    const std::vector<double> rim = rimDistance(pieces);
    std::vector<long> area(count, 0);
    for (int p : pieces.labels)
      if (p >= 0) ++area[p];
    int thin = -1;
    for (int p = 0; p < count; ++p)
      if (!gone[p] && area[p] > 0 && square[p] < minSquare && (thin < 0 || area[p] < area[thin])) thin = p;
    if (thin < 0) return;
    const std::map<int, long> borders = bordersOf(pieces, thin);
    // The map runs in ascending order and only a longer border replaces the choice, so a tie goes
    // to the lowest piece number.
    int into = -1;
    for (const auto& [n, length] : borders)
      if (into < 0 || length > borders.at(into)) into = n;
    double depth = 0;
    for (std::size_t i = 0; i < pieces.labels.size(); ++i)
      if (pieces.labels[i] == thin) depth = std::max(depth, rim[i]);
    // With a half width of 1.75, a lone strip two pixels wide has depth 1 and becomes a sliver;
    // one three pixels wide has depth 2 and is inked.
    const int to = into >= 0 ? into : depth <= lineHalfWidth ? kSliver : -1;
    for (std::size_t i = 0; i < pieces.labels.size(); ++i) {
      if (pieces.labels[i] != thin) continue;
      pieces.labels[i] = to;
      if (to == -1) ink[i] = true;
    }
    gone[thin] = true;
  }
}

// The least (or most) alpha over a square of `radius` round each pixel, in two passes.
std::vector<std::uint8_t> spread(const std::vector<std::uint8_t>& in, int w, int h, int radius, bool most) {
  // The extreme over a square is the extreme of its rows' extremes, so one pass along rows and one
  // along columns suffice. Neighbours beyond the edge are skipped.
  auto pick = [most](std::uint8_t a, std::uint8_t b) { return most ? std::max(a, b) : std::min(a, b); };
  std::vector<std::uint8_t> rows(in.size()), out(in.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t v = in[static_cast<std::size_t>(y) * w + x];
      for (int d = -radius; d <= radius; ++d)
        if (x + d >= 0 && x + d < w) v = pick(v, in[static_cast<std::size_t>(y) * w + x + d]);
      rows[static_cast<std::size_t>(y) * w + x] = v;
    }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t v = rows[static_cast<std::size_t>(y) * w + x];
      for (int d = -radius; d <= radius; ++d)
        if (y + d >= 0 && y + d < h) v = pick(v, rows[static_cast<std::size_t>(y + d) * w + x]);
      out[static_cast<std::size_t>(y) * w + x] = v;
    }
  return out;
}

}  // namespace

Image closeCracks(const Image& shape, int radius) {
  std::vector<std::uint8_t> alpha(shape.pixels.size());
  for (std::size_t i = 0; i < alpha.size(); ++i) alpha[i] = shape.pixels[i].a;
  // Widening by the maximum and then shrinking by the minimum refills only narrow gaps. With
  // radius 1, a clear gap of two pixels between solid areas fills up, while one of three keeps a
  // clear middle pixel that the shrinking spreads back to three.
  const std::vector<std::uint8_t> closed =
      spread(spread(alpha, shape.width, shape.height, radius, true), shape.width, shape.height, radius, false);
  Image out = shape;
  for (std::size_t i = 0; i < alpha.size(); ++i) out.pixels[i].a = std::max(alpha[i], closed[i]);
  return out;
}

PageParts pageParts(const Segmentation& seg,
                    const Image& picture,
                    const Image& shape,
                    const std::vector<bool>& inkedRegion,
                    int minSquare,
                    double lineHalfWidth) {
  const std::size_t n = seg.parts.labels.size();
  PageParts out;
  out.ink.assign(n, false);
  // Each colour region is a piece, whatever the segmentation merged: alike features (two eyes)
  // are then settled alike. The pieces grow into the cracks the shape closes.
  LabelMap split = seg.regions;
  for (std::size_t i = 0; i < n; ++i)
    if (split.labels[i] < 0 && shape.pixels[i].a >= 128) split.labels[i] = kOpen;
  growInto(split, kOpen, -1);
  const LabelMap grown = split;
  for (std::size_t i = 0; i < n; ++i) {
    const int r = seg.regions.labels[i];
    // Tests the region from before the growth, so gap pixels that an inked region grew into are
    // not inked here but stay as pieces to be settled.
    if (r >= 0 && r < static_cast<int>(inkedRegion.size()) && inkedRegion[r]) {
      out.ink[i] = true;
      split.labels[i] = -1;
    }
  }
  int count = 0;
  // Ink can cut a region in two, so the pieces are numbered anew; from here on the labels no
  // longer match seg.regions.
  LabelMap pieces = connectedRegions(split, count);
  settleThinPieces(pieces, count, out.ink, minSquare, lineHalfWidth);

  // Number what is left largest first; the first pixel breaks ties.
  std::vector<long> area(count, 0);
  std::vector<std::array<long, 3>> sum(count, {0, 0, 0});
  for (std::size_t i = 0; i < n; ++i) {
    const int p = pieces.labels[i];
    if (p < 0) continue;
    ++area[p];
    const Rgba c = picture.pixels[i].a < 128 ? Rgba{255, 255, 255, 255} : picture.pixels[i];
    sum[p][0] += c.r, sum[p][1] += c.g, sum[p][2] += c.b;
  }
  std::vector<int> order;
  // Pieces merged, inked or set aside have no pixels left; skipping them also keeps the mean below
  // from dividing by zero.
  for (int p = 0; p < count; ++p)
    if (area[p] > 0) order.push_back(p);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return area[a] > area[b]; });
  // Maps piece to part number: areas 50, 0 and 80 give the order 2, 0 and the ranks 1, -1, 0.
  std::vector<int> rank(count, -1);
  for (std::size_t k = 0; k < order.size(); ++k) {
    rank[order[k]] = static_cast<int>(k);
    const long a = area[order[k]];
    out.colours.push_back({static_cast<std::uint8_t>(sum[order[k]][0] / a),
                           static_cast<std::uint8_t>(sum[order[k]][1] / a),
                           static_cast<std::uint8_t>(sum[order[k]][2] / a),
                           255});
  }
  out.count = static_cast<int>(order.size());
  out.parts = LabelMap(pieces.width, pieces.height, -1);
  for (std::size_t i = 0; i < n; ++i) {
    if (pieces.labels[i] >= 0) out.parts.labels[i] = rank[pieces.labels[i]];
    else if (pieces.labels[i] == kSliver) out.parts.labels[i] = kSliver;
    else if (out.ink[i] && grown.labels[i] >= 0) out.parts.labels[i] = kOpen;
  }
  // Only ink is open here, so slivers block the growth. Passing kOpen as the last argument leaves
  // ink that no part reaches open for the second growth.
  growInto(out.parts, kOpen, kOpen);
  // Must be copied after the ink is shared out and before the slivers are, since the lines have to
  // see slivers as no part.
  out.lines = out.parts;
  std::replace(out.lines.labels.begin(), out.lines.labels.end(), kSliver, -1);
  std::replace(out.lines.labels.begin(), out.lines.labels.end(), kOpen, -1);
  // A sliver had no piece beside it, but ink next to it may now carry a part's label, through
  // which this growth can reach it.
  std::replace(out.parts.labels.begin(), out.parts.labels.end(), kSliver, kOpen);
  growInto(out.parts, kOpen, -1);
  return out;
}

}  // namespace assetgen
