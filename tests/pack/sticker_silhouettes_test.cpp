// The shadows of one sticker level as a child sees them: no two have about the same shape at about
// the same size (a football's and a basketball's circles), so each sticker has one place it fits.
// Shapes are compared as their opaque pixels on a common grid over the square each is drawn in.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/components/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "session/game_types.h"

namespace playtree::testing {
namespace {

constexpr int kGrid = 64;           // cells a side of the square a shadow is drawn in
constexpr double kMostAlike = 0.8;  // overlap (intersection over union) two shadows may share
constexpr std::uint8_t kOpaque = 128;

// The picture's opaque pixels on the grid, scaled by its drawn size: `extent` is its larger side
// on the screen, and the grid spans `box` (the largest such side in the level).
std::vector<bool> silhouette(const std::string& file, double extent, double box) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  std::vector<bool> cells(kGrid * kGrid, false);
  if (!png_image_begin_read_from_file(&png, file.c_str())) return cells;
  png.format = PNG_FORMAT_GA;
  std::vector<std::uint8_t> ga(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, ga.data(), 0, nullptr)) return cells;
  const int w = static_cast<int>(png.width), h = static_cast<int>(png.height);
  const double side = std::max(w, h), perCell = side * box / extent / kGrid;  // picture pixels a cell
  for (int j = 0; j < kGrid; ++j)
    for (int i = 0; i < kGrid; ++i) {
      const int x = static_cast<int>(w / 2.0 + (i + 0.5 - kGrid / 2.0) * perCell);
      const int y = static_cast<int>(h / 2.0 + (j + 0.5 - kGrid / 2.0) * perCell);
      if (x >= 0 && y >= 0 && x < w && y < h)
        cells[j * kGrid + i] = ga[(static_cast<std::size_t>(y) * w + x) * 2 + 1] >= kOpaque;
    }
  return cells;
}

double overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
  int both = 0, either = 0;
  for (std::size_t k = 0; k < a.size(); ++k) both += a[k] && b[k], either += a[k] || b[k];
  return either ? static_cast<double>(both) / either : 1;
}

TEST(BundledPack, StickerShadowsOfALevelCanBeToldApart) {
  Trace trace;
  SilentAudio audio;
  Engine engine(app::gameTypes(), EngineConfig{PLAYTREE_PACK_DIR, Platform::Linux, 1, 1280, 720}, audio, trace);
  engine.log().setQuiet(true);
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
      int w = 0, h = 0;
      png_image png{};
      png.version = PNG_IMAGE_VERSION;
      if (png_image_begin_read_from_file(&png, engine.assetFile(s->sprite.path).c_str()))
        w = static_cast<int>(png.width), h = static_cast<int>(png.height);
      png_image_free(&png);
      shadows.push_back({o.name, s->sprite.path, std::max(w, h) * std::abs(o.worldScale().x)});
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
