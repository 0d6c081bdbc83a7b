#include "tools/assetgen/segment.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "tools/assetgen/quantise.h"

namespace assetgen {

namespace {

constexpr int kOpen = -2;

// Every few solid pixels are enough to find the palette; all of them are then mapped onto it.
constexpr std::size_t kPaletteSampleStep = 3;

LabelMap quantised(const Image& image, const SegmentOptions& options) {
  std::vector<Rgba> sample;
  std::size_t solid = 0;
  for (const Rgba& p : image.pixels)
    if (p.a >= options.solidAlpha && solid++ % kPaletteSampleStep == 0) sample.push_back(p);
  const std::vector<Rgba> palette = makePalette(sample, options.paletteSize);
  // Flat pictures repeat few colours; remember each colour's palette entry.
  std::unordered_map<std::uint32_t, int> known;
  LabelMap map(image.width, image.height, -1);
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    const Rgba p = image.pixels[i];
    if (p.a < options.solidAlpha) continue;
    const std::uint32_t key = (std::uint32_t{p.r} << 16) | (std::uint32_t{p.g} << 8) | p.b;
    auto [it, added] = known.try_emplace(key, 0);
    if (added) it->second = nearestColour(palette, {p.r, p.g, p.b, 255});
    map.labels[i] = it->second;
  }
  return map;
}

// Labels every transparent area that does not reach the picture's edge `hole`, so it becomes a
// region like a colour's; returns the pixels the holes cover.
std::vector<bool> markHoles(LabelMap& map, int hole) {
  LabelMap empty(map.width, map.height, -1);
  for (std::size_t i = 0; i < map.labels.size(); ++i)
    if (map.labels[i] < 0) empty.labels[i] = 0;
  int count = 0;
  const LabelMap areas = connectedRegions(empty, count);
  std::vector<bool> open(count, false);
  for (int x = 0; x < map.width; ++x)
    for (const int y : {0, map.height - 1})
      if (areas.at(x, y) >= 0) open[areas.at(x, y)] = true;
  for (int y = 0; y < map.height; ++y)
    for (const int x : {0, map.width - 1})
      if (areas.at(x, y) >= 0) open[areas.at(x, y)] = true;
  std::vector<bool> holes(map.labels.size(), false);
  for (std::size_t i = 0; i < map.labels.size(); ++i)
    if (areas.labels[i] >= 0 && !open[areas.labels[i]]) {
      map.labels[i] = hole;
      holes[i] = true;
    }
  return holes;
}

// Opens the pixels of regions too small or too thin to keep, then lets the kept regions grow into
// them, so a seam between two colours is shared out between both sides.
void dissolveSlivers(LabelMap& regions, int count, const SegmentOptions& options) {
  std::vector<int> area(count, 0);
  std::vector<double> depth(count, 0);
  const std::vector<double> rim = rimDistance(regions);
  for (std::size_t i = 0; i < regions.labels.size(); ++i) {
    const int r = regions.labels[i];
    if (r < 0) continue;
    ++area[r];
    depth[r] = std::max(depth[r], rim[i]);
  }
  for (int& r : regions.labels)
    if (r >= 0 && (area[r] < options.minRegionPixels || depth[r] < options.minThickness)) r = kOpen;
  growInto(regions, kOpen, -1);
}

// Region bookkeeping for merging whole regions.
struct RegionStats {
  std::vector<long> area;
  std::vector<double> depth;  // the farthest any pixel lies from the region's rim
  std::vector<std::array<long, 3>> colourSum;
  std::vector<std::map<int, long>> border;  // neighbour -> shared edge length

  Rgba meanColour(int r) const {
    const long n = std::max(1L, area[r]);
    return {static_cast<std::uint8_t>(colourSum[r][0] / n),
            static_cast<std::uint8_t>(colourSum[r][1] / n),
            static_cast<std::uint8_t>(colourSum[r][2] / n),
            255};
  }
};

RegionStats measure(const LabelMap& regions, int count, const Image& image, const std::vector<bool>& holes) {
  RegionStats s{std::vector<long>(count, 0),
                std::vector<double>(count, 0),
                std::vector<std::array<long, 3>>(count, {0, 0, 0}),
                std::vector<std::map<int, long>>(count)};
  const std::vector<double> rim = rimDistance(regions);
  for (std::size_t i = 0; i < regions.labels.size(); ++i)
    if (regions.labels[i] >= 0) s.depth[regions.labels[i]] = std::max(s.depth[regions.labels[i]], rim[i]);
  for (int y = 0; y < regions.height; ++y) {
    for (int x = 0; x < regions.width; ++x) {
      const int r = regions.at(x, y);
      if (r < 0) continue;
      const Rgba p = holes[static_cast<std::size_t>(y) * regions.width + x] ? Rgba{255, 255, 255, 255} : image.at(x, y);
      ++s.area[r];
      s.colourSum[r][0] += p.r;
      s.colourSum[r][1] += p.g;
      s.colourSum[r][2] += p.b;
      for (const auto [nx, ny] : {std::array{x + 1, y}, std::array{x, y + 1}}) {
        const int n = regions.get(nx, ny);
        if (n < 0 || n == r) continue;
        ++s.border[r][n];
        ++s.border[n][r];
      }
    }
  }
  return s;
}

int colourDistance(Rgba a, Rgba b) {
  return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
}

// Where region `r` goes: the neighbour it shares most edge with, or, for an island, the live
// region closest in colour.
int mergeTarget(const RegionStats& s, const std::vector<bool>& alive, int r) {
  int best = -1;
  for (const auto& [n, length] : s.border[r])
    if (best < 0 || length > s.border[r].at(best)) best = n;
  if (best >= 0) return best;
  for (int n = 0; n < static_cast<int>(alive.size()); ++n) {
    if (!alive[n] || n == r) continue;
    if (best < 0 ||
        colourDistance(s.meanColour(n), s.meanColour(r)) < colourDistance(s.meanColour(best), s.meanColour(r)))
      best = n;
  }
  return best;
}

void absorb(RegionStats& s, int into, int from) {
  s.area[into] += s.area[from];
  s.depth[into] = std::max(s.depth[into], s.depth[from]);  // at least; the union may be deeper
  for (int c = 0; c < 3; ++c) s.colourSum[into][c] += s.colourSum[from][c];
  for (const auto& [n, length] : s.border[from]) {
    s.border[n].erase(from);
    if (n == into) continue;
    s.border[into][n] += length;
    s.border[n][into] += length;
  }
  s.border[from].clear();
  s.area[from] = 0;
}

// The least a part must be; a region short of it is thin.
struct PartLimits {
  long area = 0;
  double depth = 0;
};

// Merges regions into their best neighbours while more than `keep` remain, or while one is below
// the limits' area or thin and more than `least` remain; thin regions go first, then the
// smallest. Returns, for every original region, the region it ended in.
std::vector<int> mergeDown(RegionStats& s, int count, int keep, int least, const PartLimits& limits) {
  std::vector<int> owner(count);
  std::iota(owner.begin(), owner.end(), 0);
  std::vector<bool> alive(count, true);
  for (int live = count; live > 1; --live) {
    int smallest = -1, thin = -1;
    for (int r = 0; r < count; ++r) {
      if (!alive[r]) continue;
      if (smallest < 0 || s.area[r] < s.area[smallest]) smallest = r;
      if (s.depth[r] < limits.depth && (thin < 0 || s.area[r] < s.area[thin])) thin = r;
    }
    const bool tooMany = live > keep, tooSmall = s.area[smallest] < limits.area || thin >= 0;
    if (!tooMany && (live <= least || !tooSmall)) break;
    const int from = !tooMany && thin >= 0 ? thin : smallest;
    const int into = mergeTarget(s, alive, from);
    absorb(s, into, from);
    alive[from] = false;
    for (int& o : owner)
      if (o == from) o = into;
  }
  return owner;
}

}  // namespace

Segmentation segment(const Image& image, const SegmentOptions& options) {
  int count = 0;
  LabelMap colours = quantised(image, options);
  const std::vector<bool> holes =
      options.fillHoles ? markHoles(colours, options.paletteSize) : std::vector<bool>(colours.labels.size(), false);
  LabelMap regions = connectedRegions(colours, count);
  dissolveSlivers(regions, count, options);
  regions = connectedRegions(regions, count);
  if (count < options.minParts)
    throw std::runtime_error("only " + std::to_string(count) + " colour regions, " + std::to_string(options.minParts) +
                             " needed");

  RegionStats stats = measure(regions, count, image, holes);
  const std::vector<Rgba> regionColours = [&] {
    std::vector<Rgba> out;
    for (int r = 0; r < count; ++r) out.push_back(stats.meanColour(r));
    return out;
  }();
  const std::vector<int> owner = mergeDown(stats,
                                           count,
                                           std::min(count, options.maxParts),
                                           options.minParts,
                                           {options.minPartPixels, options.minPartThickness});

  // Number the surviving regions by size, largest first; the first pixel breaks ties.
  std::vector<int> survivors;
  for (int r = 0; r < count; ++r)
    if (owner[r] == r) survivors.push_back(r);
  std::stable_sort(survivors.begin(), survivors.end(), [&](int a, int b) { return stats.area[a] > stats.area[b]; });
  std::vector<int> rank(count, -1);
  for (int i = 0; i < static_cast<int>(survivors.size()); ++i) rank[survivors[i]] = i;

  // Faint edge pixels join the region beside them.
  for (std::size_t i = 0; i < regions.labels.size(); ++i)
    if (regions.labels[i] < 0 && image.pixels[i].a > 0 && image.pixels[i].a < options.solidAlpha)
      regions.labels[i] = kOpen;
  growInto(regions, kOpen, -1);

  Segmentation out;
  out.partCount = static_cast<int>(survivors.size());
  out.parts = LabelMap(image.width, image.height, -1);
  for (std::size_t i = 0; i < regions.labels.size(); ++i)
    if (regions.labels[i] >= 0) out.parts.labels[i] = rank[owner[regions.labels[i]]];
  out.regions = std::move(regions);
  for (int r : survivors) out.colours.push_back(stats.meanColour(r));
  out.regionColours = regionColours;
  out.cover.resize(image.pixels.size());
  for (std::size_t i = 0; i < image.pixels.size(); ++i) out.cover[i] = holes[i] ? 255 : image.pixels[i].a;
  return out;
}

}  // namespace assetgen
