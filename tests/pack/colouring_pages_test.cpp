// Every bundled colouring page as a colouring book draws it: its lines have soft anti-aliased
// edges, each area the lines enclose is one part (and no part is two areas), and every part shows
// a square a fingertip's press fits in on a 1280x720 screen. And the palette shows the colour in
// the brush: the screenshot rings that swatch, in every edition's layout and screen shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "activities/filling_handler.h"
#include "engine/components/sprite_renderer.h"
#include "engine/render/sprite_placement.h"
#include "engine/runtime/engine.h"
#include "tests/pack/pack_pictures.h"
#include "tests/support/harness.h"
#include "tests/support/temp_folder.h"

namespace playtree::testing {
namespace {

const std::string kPack = PLAYTREE_PACK_DIR;
constexpr std::uint8_t kSolid = 128;  // alpha that a line or a part holds a pixel with

struct Page {
  std::string outline;
  std::vector<std::string> parts;
  double drawnScale = 0;  // screen pixels per image pixel at 1280x720
};

// Each colouring page the pack's draw levels show, by its outline, as drawn on a 1280x720 screen.
std::map<std::string, Page> bundledPages() {
  std::map<std::string, Page> pages;
  eachLevel("Draw", [&](Engine& engine, const std::string&) {
    Page page;
    engine.forEachInSceneOrder([&](Object& o) {
      const auto* s = o.get<SpriteRenderer>();
      if (!s) return;
      if (o.tag == activities::kPartTag) {
        page.parts.push_back(engine.assetFile(s->sprite.path));
        if (const auto drawn = placeSprite(engine, o, *s, 1024, 1024)) page.drawnScale = std::abs(drawn->w) / 1024.0;
      } else if (o.name == "Outline") {
        page.outline = engine.assetFile(s->sprite.path);
      }
    });
    if (!page.outline.empty()) pages.try_emplace(page.outline, page);
  });
  return pages;
}

const std::map<std::string, Page>& pages() {
  static const std::map<std::string, Page> all = bundledPages();
  return all;
}

TEST(ColouringPages, EveryDrawLevelShowsOneOfTwentyPages) { EXPECT_EQ(pages().size(), 20u); }

// A pixel on a line's edge is a drawn one beside a pixel the line does not fully cover; a
// rasteriser covers most of those only in part.
TEST(ColouringPages, OutlinesHaveSoftEdges) {
  for (const auto& [file, page] : pages()) {
    const Alpha line = readAlpha(file);
    ASSERT_GT(line.w, 0) << file;
    long edge = 0, soft = 0;
    for (int y = 1; y + 1 < line.h; ++y)
      for (int x = 1; x + 1 < line.w; ++x) {
        const std::uint8_t a = line.at(x, y);
        if (a == 0) continue;
        const bool beside =
            std::min({line.at(x - 1, y), line.at(x + 1, y), line.at(x, y - 1), line.at(x, y + 1)}) < 255;
        if (!beside) continue;
        ++edge;
        soft += a < 255 ? 1 : 0;
      }
    ASSERT_GT(edge, 0) << file;
    EXPECT_GE(3 * soft, edge) << file << ": " << soft << " of " << edge << " edge pixels are soft";
  }
}

// The areas the lines enclose: 4-connected pixels the line leaves open, the outside (what reaches
// the image's edge) left out. Numbered from 0; -1 on the lines and outside.
std::vector<int> enclosedAreas(const Alpha& line, int& count) {
  std::vector<int> area(line.a.size(), -1);
  count = 0;
  std::vector<int> outsideIds;
  std::vector<std::array<int, 2>> stack;
  for (int y = 0; y < line.h; ++y)
    for (int x = 0; x < line.w; ++x) {
      const std::size_t start = static_cast<std::size_t>(y) * line.w + x;
      if (line.a[start] >= kSolid || area[start] >= 0) continue;
      bool outside = false;
      area[start] = count;
      stack.push_back({x, y});
      while (!stack.empty()) {
        const auto [cx, cy] = stack.back();
        stack.pop_back();
        outside = outside || cx == 0 || cy == 0 || cx == line.w - 1 || cy == line.h - 1;
        for (const auto [dx, dy] : {std::array{1, 0}, std::array{-1, 0}, std::array{0, 1}, std::array{0, -1}}) {
          const int nx = cx + dx, ny = cy + dy;
          if (nx < 0 || ny < 0 || nx >= line.w || ny >= line.h) continue;
          const std::size_t i = static_cast<std::size_t>(ny) * line.w + nx;
          if (line.a[i] >= kSolid || area[i] >= 0) continue;
          area[i] = count;
          stack.push_back({nx, ny});
        }
      }
      if (outside) outsideIds.push_back(count);
      ++count;
    }
  for (int& a : area)
    if (std::find(outsideIds.begin(), outsideIds.end(), a) != outsideIds.end()) a = -1;
  return area;
}

// The part holding each pixel (parts do not overlap), -1 for none.
std::vector<int> partOwners(const std::vector<Alpha>& parts, std::size_t pixels) {
  std::vector<int> owner(pixels, -1);
  for (std::size_t k = 0; k < parts.size(); ++k)
    for (std::size_t i = 0; i < pixels; ++i)
      if (parts[k].a[i] >= kSolid) owner[i] = static_cast<int>(k);
  return owner;
}

// An area a child sees at 1280x720 (some 10 by 10 pixels there), and one large enough that a part
// filling it and another is plainly wrong.
constexpr long kSeenArea = 400;    // image pixels
constexpr long kLargeArea = 2000;  // image pixels
constexpr double kOwnedShare = 0.9;

TEST(ColouringPages, EachAreaTheLinesEncloseIsOnePart) {
  for (const auto& [file, page] : pages()) {
    SCOPED_TRACE(file);
    const Alpha line = readAlpha(file);
    std::vector<Alpha> parts;
    for (const std::string& part : page.parts) parts.push_back(readAlpha(part));
    int count = 0;
    const std::vector<int> area = enclosedAreas(line, count);
    const std::vector<int> owner = partOwners(parts, line.a.size());
    std::vector<std::map<int, long>> held(count);  // area -> part (or -1) -> pixels
    std::vector<long> size(count, 0);
    for (std::size_t i = 0; i < area.size(); ++i)
      if (area[i] >= 0) ++held[area[i]][owner[i]], ++size[area[i]];
    std::vector<int> largeAreasOf(parts.size(), 0), areasOf(parts.size(), 0);
    for (int a = 0; a < count; ++a) {
      if (size[a] < kSeenArea) continue;
      const auto best = std::max_element(
          held[a].begin(), held[a].end(), [](const auto& l, const auto& r) { return l.second < r.second; });
      EXPECT_GE(best->first, 0) << "an area of " << size[a] << " pixels belongs to no part";
      EXPECT_GE(best->second, kOwnedShare * size[a]) << "an area of " << size[a] << " pixels is shared by parts";
      if (best->first < 0) continue;
      ++areasOf[best->first];
      if (size[a] >= kLargeArea) ++largeAreasOf[best->first];
    }
    for (std::size_t k = 0; k < parts.size(); ++k) {
      EXPECT_GE(areasOf[k], 1) << page.parts[k] << " fills no area the lines draw";
      EXPECT_LE(largeAreasOf[k], 1) << page.parts[k] << " fills " << largeAreasOf[k] << " large areas";
    }
  }
}

// The side of the largest square of pixels a part shows (its own, not under a line).
int largestShownSquare(const Alpha& part, const Alpha& line) {
  std::vector<int> above(static_cast<std::size_t>(part.w) + 1, 0), row(above.size(), 0);
  int best = 0;
  for (int y = 0; y < part.h; ++y) {
    for (int x = 0; x < part.w; ++x) {
      const std::size_t i = static_cast<std::size_t>(x) + 1;
      const bool shown = part.at(x, y) >= kSolid && line.at(x, y) < kSolid;
      row[i] = shown ? 1 + std::min({row[i - 1], above[i], above[i - 1]}) : 0;
      best = std::max(best, row[i]);
    }
    std::swap(row, above);
  }
  return best;
}

TEST(ColouringPages, EveryPartShowsAFingertipSquareAt1280x720) {
  constexpr double kFingertip = 32;  // screen pixels
  for (const auto& [file, page] : pages()) {
    const Alpha line = readAlpha(file);
    ASSERT_GT(page.drawnScale, 0) << file;
    for (const std::string& part : page.parts) {
      const double side = largestShownSquare(readAlpha(part), line) * page.drawnScale;
      EXPECT_GE(side, kFingertip) << part << ": " << side << " pixels";
    }
  }
}

struct Swatch {
  std::string name;
  ScreenPoint at;
};

// The palette's swatches where a `w` x `h` screen shows them, in scene order.
std::vector<Swatch> swatchesOf(const std::string& scene, int w, int h) {
  PackEngine engine(w, h);
  std::vector<Swatch> out;
  if (!engine->openStartScene(scene)) return out;
  engine->frame(1.0f / 60, {});
  engine->forEachInSceneOrder([&](Object& o) {
    if (o.tag != activities::kSwatchTag) return;
    if (const auto at = screenPointAndUnitOf(*engine, o)) out.push_back({o.name, *at});
  });
  return out;
}

// The share of dark pixels on the arcs left and right of the swatch where the mark's ring is drawn
// (0.69 to 0.82 world units from its centre); the swatch and the rings round its neighbours (the
// rows lie 1.45 units apart, the columns 2.05) leave them clear.
double ringShare(const Rgb& shot, const ScreenPoint& at) {
  constexpr double kRadius = 0.75;  // world units
  constexpr int kSteps = 90;
  constexpr double kArc = 0.7;  // radians either side of left and right
  int dark = 0;
  for (int k = 0; k < kSteps; ++k) {
    const double angle = (k % 2 ? 3.14159265358979 : 0) + kArc * (2.0 * (k / 2) / (kSteps / 2 - 1) - 1);
    const int x = static_cast<int>(std::lround(at.x + kRadius * at.unit * std::cos(angle)));
    const int y = shot.h - 1 - static_cast<int>(std::lround(at.y + kRadius * at.unit * std::sin(angle)));
    if (x < 0 || y < 0 || x >= shot.w || y >= shot.h) continue;
    const std::uint8_t* c = shot.at(x, y);
    dark += c[0] < 80 && c[1] < 80 && c[2] < 90 ? 1 : 0;
  }
  return static_cast<double>(dark) / kSteps;
}

struct MarkCase {
  const char* scene;
  int w, h;
};

TEST(ColouringPages, ThePickedSwatchIsRingedUntilAnotherIsPicked) {
  const MarkCase cases[] = {
      {"Draw1", 1280, 720},
      {"Draw7", 720, 1280},
      {"Ar/Menu4/Level/ArDraw1", 1280, 720},
      {"Ar/Menu4/Level/ArDraw5", 1024, 768},
      {"Qponski/Menu4/Level/QpDraw20", 2400, 1080},
  };
  // A folder of its own: the system's temporary folder is shared with every other run on the machine.
  const TempFolder folder("playtree-colouring");
  const std::string shot = (folder.path() / "mark.png").string();
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(c.scene);
    const std::vector<Swatch> swatches = swatchesOf(c.scene, c.w, c.h);
    ASSERT_EQ(swatches.size(), 10u);
    // Before any pick the first swatch's colour is in the brush; then the third, then the eighth.
    const std::pair<std::string, std::size_t> steps[] = {
        {"", 0}, {"2 tap Colour3\n", 2}, {"2 tap Colour3\n5 tap Colour8\n", 7}};
    for (const auto& [script, marked] : steps) {
      SCOPED_TRACE(script);
      const RunResult run =
          runScreenshot(kPack, c.scene, shot, std::to_string(c.w) + "x" + std::to_string(c.h), 8, script);
      ASSERT_EQ(run.status, 0);
      const Rgb image = readRgb(shot);
      ASSERT_EQ(image.w, c.w);
      for (std::size_t i = 0; i < swatches.size(); ++i) {
        const double share = ringShare(image, swatches[i].at);
        if (i == marked) EXPECT_GE(share, 0.9) << swatches[i].name << " is not ringed";
        else EXPECT_LE(share, 0.1) << swatches[i].name << " is ringed";
      }
    }
  }
}

}  // namespace
}  // namespace playtree::testing
