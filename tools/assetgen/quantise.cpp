/*
 * Reduces a list of colours to a small palette and maps single colours onto it. makePalette first
 * splits the colours into boxes by median cut and averages each box, then repeatedly reassigns
 * every colour to its nearest entry and averages again. nearestColour serves both that refinement
 * and callers that hold a finished palette.
 */
#include "tools/assetgen/quantise.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace assetgen {

namespace {

constexpr int kRefineRounds = 4;

std::array<int, 3> channels(Rgba c) { return {c.r, c.g, c.b}; }

struct ColourBox {
  std::vector<Rgba> colours;

  // Channel with the widest spread and its width.
  std::pair<int, int> widest() const {
    std::array<int, 3> lo{255, 255, 255}, hi{0, 0, 0};
    for (Rgba c : colours) {
      const auto ch = channels(c);
      for (int i = 0; i < 3; ++i) {
        lo[i] = std::min(lo[i], ch[i]);
        hi[i] = std::max(hi[i], ch[i]);
      }
    }
    int best = 0;
    for (int i = 1; i < 3; ++i)
      if (hi[i] - lo[i] > hi[best] - lo[best]) best = i;
    return {best, hi[best] - lo[best]};
  }
};

// Integer division rounds down, so channel values 10 and 13 average to 11. An empty list gives
// black instead of dividing by zero.
Rgba mean(const std::vector<Rgba>& colours) {
  std::array<long, 3> sum{};
  for (Rgba c : colours) {
    const auto ch = channels(c);
    for (int i = 0; i < 3; ++i) sum[i] += ch[i];
  }
  const long n = std::max<long>(1, static_cast<long>(colours.size()));
  return {static_cast<std::uint8_t>(sum[0] / n),
          static_cast<std::uint8_t>(sum[1] / n),
          static_cast<std::uint8_t>(sum[2] / n),
          255};
}

// Needs at least one colour, because the split reads a box's middle element. Returns fewer than
// `count` entries when there are fewer distinct colours.
std::vector<Rgba> medianCut(const std::vector<Rgba>& colours, int count) {
  std::vector<ColourBox> boxes{{colours}};
  while (static_cast<int>(boxes.size()) < count) {
    // Split the box whose widest channel is widest; stop when every box is a single colour.
    auto it = std::max_element(boxes.begin(), boxes.end(), [](const ColourBox& a, const ColourBox& b) {
      return a.widest().second < b.widest().second;
    });
    const auto [channel, width] = it->widest();
    if (width == 0) break;
    auto& cs = it->colours;
    std::sort(cs.begin(), cs.end(), [channel = channel](Rgba a, Rgba b) {
      return channels(a)[channel] < channels(b)[channel];
    });
    // Cut between two different values next to the median, so a colour shared by many pixels
    // never ends up in both halves.
    const auto key = [channel = channel](Rgba c) { return channels(c)[channel]; };
    const int median = key(cs[cs.size() / 2]);
    const auto below = std::partition_point(cs.begin(), cs.end(), [&](Rgba c) { return key(c) < median; });
    const auto above = std::partition_point(cs.begin(), cs.end(), [&](Rgba c) { return key(c) <= median; });
    const auto middle = cs.begin() + static_cast<std::ptrdiff_t>(cs.size() / 2);
    // Values 1, 5, 5, 9 have median 5 and are cut below it into {1} and {5, 5, 9}; 5, 5, 5, 9 has
    // nothing below, so the cut goes above. As the width is not zero, both halves get at least one
    // colour.
    const bool useBelow = below != cs.begin() && (above == cs.end() || middle - below <= above - middle);
    const auto cut = useBelow ? below : above;
    ColourBox upper{{cut, cs.end()}};
    cs.erase(cut, cs.end());
    // This comes last because adding a box may reallocate `boxes` and leave `cs` and `it`
    // dangling.
    boxes.push_back(std::move(upper));
  }
  std::vector<Rgba> palette;
  for (const ColourBox& box : boxes) palette.push_back(mean(box.colours));
  return palette;
}

int distanceSquared(Rgba a, Rgba b) {
  const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return dr * dr + dg * dg + db * db;
}

}  // namespace

// An empty palette also yields 0, so check for that before indexing with the result.
int nearestColour(const std::vector<Rgba>& palette, Rgba colour) {
  int best = 0;
  for (int i = 1; i < static_cast<int>(palette.size()); ++i)
    if (distanceSquared(palette[i], colour) < distanceSquared(palette[best], colour)) best = i;
  return best;
}

std::vector<Rgba> makePalette(const std::vector<Rgba>& colours, int count) {
  if (colours.empty() || count <= 0) return {};
  std::vector<Rgba> palette = medianCut(colours, count);
  for (int round = 0; round < kRefineRounds; ++round) {
    std::vector<std::vector<Rgba>> clusters(palette.size());
    for (Rgba c : colours) clusters[nearestColour(palette, c)].push_back(c);
    // An entry that attracted no colours keeps its old value; averaging its empty cluster would
    // turn it black.
    for (std::size_t i = 0; i < palette.size(); ++i)
      if (!clusters[i].empty()) palette[i] = mean(clusters[i]);
  }
  return palette;
}

}  // namespace assetgen
