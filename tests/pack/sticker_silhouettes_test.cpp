// The shadows of one sticker level as a child sees them: no two have about the same shape at about
// the same size (a football's and a basketball's circles), so each sticker has one place it fits.
// Shapes are compared as their opaque pixels on a common grid over the square each is drawn in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "engine/components/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "tests/pack/pack_pictures.h"

namespace playtree::testing {
namespace {

constexpr int kGrid = 64;           // cells a side of the square a shadow is drawn in
constexpr double kMostAlike = 0.8;  // overlap (intersection over union) two shadows may share
constexpr std::uint8_t kOpaque = 128;

// The picture's opaque pixels on the grid, scaled by its drawn size: `extent` is its larger side
// on the screen, and the grid spans `box` (the largest such side in the level).
std::vector<bool> silhouette(const std::string& file, double extent, double box) {
  std::vector<bool> cells(kGrid * kGrid, false);
  const Alpha picture = readAlpha(file);
  const int w = picture.w, h = picture.h;
  if (w == 0) return cells;
  const double side = std::max(w, h), perCell = side * box / extent / kGrid;  // picture pixels a cell
  for (int j = 0; j < kGrid; ++j)
    for (int i = 0; i < kGrid; ++i) {
      const int x = static_cast<int>(w / 2.0 + (i + 0.5 - kGrid / 2.0) * perCell);
      const int y = static_cast<int>(h / 2.0 + (j + 0.5 - kGrid / 2.0) * perCell);
      if (x >= 0 && y >= 0 && x < w && y < h) cells[j * kGrid + i] = picture.at(x, y) >= kOpaque;
    }
  return cells;
}

double overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
  int both = 0, either = 0;
  for (std::size_t k = 0; k < a.size(); ++k) both += a[k] && b[k], either += a[k] || b[k];
  return either ? static_cast<double>(both) / either : 1;
}

TEST(BundledPack, StickerShadowsOfALevelCanBeToldApart) {
  PackEngine pack;
  Engine& engine = *pack;
  int levels = 0;
  for (const std::string& path : engine.catalog().paths()) {
    if (path.find("Stickers") == std::string::npos) continue;  // the levels' folders differ by edition
    ASSERT_TRUE(engine.openStartScene(path)) << path;
    struct Shadow {
      std::string name, picture;
      double extent;
    };
    std::vector<Shadow> shadows;
    engine.forEachInSceneOrder([&](Object& o) {
      const auto* s = o.get<SpriteRenderer>();
      if (o.name.rfind("Shadow", 0) != 0 || o.name.size() == 6 || !s || s->sprite.empty())
        return;  // not the drag shadow
      const PictureSize size = pngSize(engine.assetFile(s->sprite.path));
      shadows.push_back({o.name, s->sprite.path, std::max(size.w, size.h) * std::abs(o.worldScale().x)});
    });
    if (shadows.empty()) continue;  // a menu
    double box = 0;
    for (const Shadow& s : shadows) box = std::max(box, s.extent);
    std::vector<std::vector<bool>> shapes;
    for (const Shadow& s : shadows) shapes.push_back(silhouette(engine.assetFile(s.picture), s.extent, box));
    for (std::size_t a = 0; a < shadows.size(); ++a)
      for (std::size_t b = a + 1; b < shadows.size(); ++b)
        EXPECT_LT(overlap(shapes[a], shapes[b]), kMostAlike)
            << path << ": " << shadows[a].picture << " and " << shadows[b].picture << " cast the same shadow ("
            << overlap(shapes[a], shapes[b]) << ")";
    ++levels;
  }
  EXPECT_EQ(levels, 210);
  std::printf("%d sticker levels checked\n", levels);
}

}  // namespace
}  // namespace playtree::testing
