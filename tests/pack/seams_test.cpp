// Finished puzzles, sampled across both families and several editions, drawn as the screenshot
// draws them (the software renderer, which rounds most harshly): played by drags at 1280x720 and
// by taps alone at 1920x1080. Along every edge of every piece there is no hairline, a line of
// pixels unlike those on both sides of it while those two are alike. Pieces a pixel smaller show
// that the check sees one.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "activities/matching_item.h"
#include "engine/components/camera.h"
#include "engine/components/sprite_renderer.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sprite_placement.h"
#include "engine/render/text_rasterizer.h"
#include "session/game_types.h"
#include "tools/playtest/pointer_driver.h"
#include "tools/playtest/solver.h"

namespace playtree::testing {
namespace {

constexpr int kContrast = 24;       // a channel step that shows
constexpr double kLineShare = 0.3;  // of an edge's length in hairline pixels: a seam

class Shot {
 public:
  Shot(Engine& engine, int w, int h)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)),
        target_(SDL_CreateSoftwareRenderer(surface_)) {
    SceneRenderer renderer(target_, engine, makeTextRasterizer(engine));
    renderer.draw();
  }
  ~Shot() {
    SDL_DestroyRenderer(target_);
    SDL_FreeSurface(surface_);
  }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  // The largest channel difference between two pixels (x, y from the top-left).
  int difference(int x0, int y0, int x1, int y1) const {
    const auto* a = pixel(x0, y0);
    const auto* b = pixel(x1, y1);
    int most = 0;
    for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(int(a[c]) - int(b[c])));
    return most;
  }

 private:
  const std::uint8_t* pixel(int x, int y) const {
    return static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
  }
  SDL_Surface* surface_;
  SDL_Renderer* target_;
};

struct Edge {
  bool vertical;
  int at, from, to;  // the first pixel column (row) past the edge, and the span along it
};

// Every edge of every piece's drawn rectangle, on whole pixels as the renderer puts it.
std::vector<Edge> pieceEdges(Engine& engine) {
  std::vector<Edge> edges;
  const int h = engine.screenHeight();
  engine.forEachInSceneOrder([&](Object& o) {
    const auto* s = o.get<SpriteRenderer>();
    if (o.name.rfind("Piece", 0) != 0 || !s || !s->sprite.rect) return;
    auto at = placeSprite(engine, o, *s, s->sprite.rect->w, s->sprite.rect->h);
    if (!at) return;
    const int left = static_cast<int>(std::lround(at->x - std::abs(at->w) / 2));
    const int right = static_cast<int>(std::lround(at->x + std::abs(at->w) / 2));
    const int top = static_cast<int>(std::lround(h - at->y - std::abs(at->h) / 2));
    const int bottom = static_cast<int>(std::lround(h - at->y + std::abs(at->h) / 2));
    edges.push_back({true, left, top, bottom});
    edges.push_back({true, right, top, bottom});
    edges.push_back({false, top, left, right});
    edges.push_back({false, bottom, left, right});
  });
  return edges;
}

// Whether a line of pixels just before or just past the edge stands out from the pixels two away
// on both sides of it (a hairline one or two pixels wide).
bool isSeam(const Shot& shot, const Edge& e) {
  const int along = e.vertical ? shot.height() : shot.width();
  const int across = e.vertical ? shot.width() : shot.height();
  const int from = std::max(0, e.from + 2), to = std::min(along, e.to - 2);
  if (to - from < 10) return false;
  for (int line : {e.at - 1, e.at}) {
    if (line < 2 || line + 2 >= across) continue;
    int odd = 0;
    for (int t = from; t < to; ++t) {
      auto diff = [&](int a, int b) { return e.vertical ? shot.difference(a, t, b, t) : shot.difference(t, a, t, b); };
      odd += diff(line, line - 2) > kContrast && diff(line, line + 2) > kContrast &&
                     diff(line - 2, line + 2) < kContrast / 2
                 ? 1
                 : 0;
    }
    if (odd >= kLineShare * (to - from)) return true;
  }
  return false;
}

int seams(Engine& engine, int w, int h) {
  const Shot shot(engine, w, h);
  int found = 0;
  for (const Edge& e : pieceEdges(engine)) found += isSeam(shot, e) ? 1 : 0;
  return found;
}

// Bare scene names: Menu1 and Menu3 of the English, Arabic (right to left), Chinese, Russian,
// French and Italian editions.
const char* const kLevels[] = {
    "Level10",
    "Level30",
    "ArLevel13",
    "ChLevel22",
    "RuLeve27",
    "Puzzle07",
    "FrPuzzle016",
    "ArPuzzle020",
    "ItPuzzle012",
};

// Plays the open puzzle with taps alone, as a child who cannot hold a drag: a tap on each piece,
// then on its place. True when every piece is placed and the level was won once.
bool solveByTaps(tools::PointerDriver& driver) {
  std::map<int, Object*> pieces, places;
  driver.engine().forEachInSceneOrder([&](Object& o) {
    if (const auto* item = o.get<activities::MatchingItem>())
      (item->itemType == activities::MatchingItem::ItemType::SOURCE ? pieces : places)[item->id] = &o;
  });
  driver.takeWins();
  for (auto [id, piece] : pieces) {
    const auto from = driver.screenPoint(*piece);
    const auto to = places.count(id) ? driver.screenPoint(*places[id]) : std::nullopt;
    if (!from || !to) return false;
    driver.tap(*from);
    driver.frames(2);
    driver.tap(*to);
    driver.frames(30);  // the glide
    if (!piece->get<activities::MatchingItem>()->connected) return false;
  }
  return driver.takeWins().size() == 1;
}

TEST(BundledPack, FinishedPuzzlesShowNoSeamAlongTheirPieces) {
  tools::PointerDriver driver(app::gameTypes(), PLAYTREE_PACK_DIR);
  int checked = 0;
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
    for (const char* level : kLevels) {
      SCOPED_TRACE(std::string(level) + " at " + std::to_string(w) + "x" + std::to_string(h));
      driver.engine().setScreenSize(w, h);
      if (w == 1280) {
        const tools::LevelResult result = tools::solveLevel(driver, level);  // by drags
        ASSERT_TRUE(result.solved) << result.problem;
      } else {
        ASSERT_TRUE(driver.open(level));
        ASSERT_TRUE(solveByTaps(driver)) << "cannot be finished by taps alone";
      }
      driver.frames(240);  // the backings and badges have faded
      EXPECT_EQ(seams(driver.engine(), w, h), 0);
      ++checked;
    }
  }
  std::printf("%d finished puzzles checked for seams\n", checked);

  // The check itself: the last puzzle with each piece a pixel smaller on every side shows seams.
  driver.engine().forEachInSceneOrder([&](Object& o) {
    const auto* sprite = o.get<SpriteRenderer>();
    if (o.name.rfind("Piece", 0) != 0 || !sprite || !sprite->sprite.rect) return;
    auto at = placeSprite(driver.engine(), o, *sprite, sprite->sprite.rect->w, sprite->sprite.rect->h);
    if (!at) return;
    const Vec3 s = o.localScale();
    o.setLocalScale({s.x * (1 - 2 / std::abs(at->w)), s.y * (1 - 2 / std::abs(at->h)), s.z});
  });
  EXPECT_GT(seams(driver.engine(), 1920, 1080), 0) << "pieces moved apart show no seam: the check sees nothing";
}

}  // namespace
}  // namespace playtree::testing
