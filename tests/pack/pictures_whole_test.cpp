// The bundled pack's pictures as a child meets them: every puzzle and sticker picture keeps clear
// of its edges and a puzzle's places cover all of it, so the assembled puzzle is the whole object;
// every colouring page has 4 to 12 parts and each part, on a 1280x720 screen, offers at least 700
// square pixels to tap in pieces a fingertip can find.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <set>
#include <vector>

#include "activities/filling_handler.h"
#include "engine/components/collider2d.h"
#include "engine/components/sprite_renderer.h"
#include "engine/render/sprite_placement.h"
#include "engine/runtime/engine.h"
#include "tests/pack/pack_pictures.h"

namespace playtree::testing {
namespace {

constexpr std::uint8_t kVisible = 32;  // alpha that shows
constexpr double kMarginShare = 0.02;  // of the side, at least, clear all round

// And every piece shows the picture on at least a fifth of its face, so none is a blank square.
TEST(BundledPack, PuzzlePicturesAreWholeAndTheirPiecesCoverAllOfThem) {
  constexpr double kLeastShare = 0.2;
  std::map<std::string, Alpha> pictures;
  double worst = 1;
  std::string worstPiece;
  int pieces = 0;
  // Every scene: the levels' folders are named differently by edition; those without pieces are
  // passed over.
  eachLevel(nullptr, [&](Engine& engine, const std::string& path) {
    std::string picture;
    std::vector<Sprite::Rect> places;
    engine.forEachInSceneOrder([&](Object& o) {
      const auto* s = o.get<SpriteRenderer>();
      if (o.name.rfind("Piece", 0) != 0 || !s || !s->sprite.rect) return;
      picture = s->sprite.path;
      places.push_back(*s->sprite.rect);
    });
    if (picture.empty()) return;  // the duck, or another kind of level
    auto [it, added] = pictures.try_emplace(picture);
    if (added) it->second = readAlpha(engine.assetFile(picture));
    const Alpha& image = it->second;
    ASSERT_GT(image.w, 0) << picture;
    const int clear = static_cast<int>(image.w * kMarginShare);
    std::vector<bool> covered(image.a.size(), false);
    for (const Sprite::Rect& r : places) {
      int shown = 0;
      for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
          covered[static_cast<std::size_t>(y) * image.w + x] = true;
          shown += image.at(x, y) >= kVisible ? 1 : 0;
        }
      const double share = static_cast<double>(shown) / (static_cast<double>(r.w) * r.h);
      EXPECT_GE(share, kLeastShare) << path << ": a piece of " << picture << " at " << r.x << "," << r.y
                                    << " is almost blank";
      if (share < worst) worst = share, worstPiece = path + " " + picture;
      ++pieces;
    }
    int uncovered = 0, onTheRim = 0;
    for (int y = 0; y < image.h; ++y)
      for (int x = 0; x < image.w; ++x) {
        if (image.at(x, y) < kVisible) continue;
        uncovered += covered[static_cast<std::size_t>(y) * image.w + x] ? 0 : 1;
        onTheRim += x < clear || y < clear || x >= image.w - clear || y >= image.h - clear ? 1 : 0;
      }
    EXPECT_EQ(uncovered, 0) << path << ": " << picture << " shows pixels no place holds";
    EXPECT_EQ(onTheRim, 0) << path << ": " << picture << " reaches its edge";
  });
  std::cout << pieces << " pieces; the emptiest shows picture on " << worst * 100 << "% of its face (" << worstPiece
            << ")\n";
}

TEST(BundledPack, StickerPicturesKeepClearOfTheirEdges) {
  std::map<std::string, bool> checked;
  eachLevel("Stickers", [&](Engine& engine, const std::string& path) {
    engine.forEachInSceneOrder([&](Object& o) {
      const auto* s = o.get<SpriteRenderer>();
      if (o.name.rfind("Sticker", 0) != 0 || !s || s->sprite.empty() || checked.count(s->sprite.path)) return;
      checked[s->sprite.path] = true;
      const Alpha image = readAlpha(engine.assetFile(s->sprite.path));
      ASSERT_GT(image.w, 0) << s->sprite.path;
      const int clear = std::max(1, static_cast<int>(image.w * kMarginShare));
      for (int i = 0; i < image.w; ++i)
        for (int band = 0; band < clear; ++band)
          ASSERT_TRUE(image.at(i, band) < kVisible && image.at(i, image.h - 1 - band) < kVisible &&
                      image.at(band, i) < kVisible && image.at(image.w - 1 - band, i) < kVisible)
              << path << ": " << s->sprite.path << " reaches its edge";
    });
  });
  EXPECT_GT(checked.size(), 20u);
}

// The side of the largest square of opaque pixels in the image.
int largestSquare(const Alpha& image) {
  std::vector<int> above(static_cast<std::size_t>(image.w) + 1, 0), row(above.size(), 0);
  int best = 0;
  for (int y = 0; y < image.h; ++y) {
    for (int x = 0; x < image.w; ++x) {
      const std::size_t i = static_cast<std::size_t>(x) + 1;
      row[i] = image.at(x, y) >= 128 ? 1 + std::min({row[i - 1], above[i], above[i - 1]}) : 0;
      best = std::max(best, row[i]);
    }
    std::swap(row, above);
  }
  return best;
}

// A part's colliders are the cells where a tap finds it: their area on the screen is what a finger
// has to hit. And the part holds a square a fingertip's press fits in, so it is no thin strip.
TEST(BundledPack, EveryColouringPartCanBeTappedWithAFingertip) {
  constexpr double kLeastArea = 700;       // square pixels at 1280x720
  constexpr double kLeastSquareSide = 16;  // pixels at 1280x720
  std::map<std::string, int> squares;      // by part image
  eachLevel("Draw", [&](Engine& engine, const std::string& path) {
    int parts = 0;
    engine.forEachInSceneOrder([&](Object& o) {
      if (o.tag != activities::kPartTag) return;
      ++parts;
      const auto at = screenPointAndUnitOf(engine, o);
      ASSERT_TRUE(at) << path;
      const Vec3 scale = o.worldScale();
      double area = 0;
      for (const auto& c : o.components()) {
        const auto* box = dynamic_cast<const Collider2D*>(c.get());
        if (!box || !box->enabled) continue;
        const double w = box->size.x * std::abs(scale.x) * at->unit, h = box->size.y * std::abs(scale.y) * at->unit;
        area += w * h;
      }
      EXPECT_GE(area, kLeastArea) << path << ": " << o.name;
      const auto* sprite = o.get<SpriteRenderer>();
      ASSERT_TRUE(sprite) << path << ": " << o.name;
      auto [it, added] = squares.try_emplace(sprite->sprite.path, 0);
      const Alpha image = added ? readAlpha(engine.assetFile(sprite->sprite.path)) : Alpha{};
      if (added) it->second = largestSquare(image);
      const auto drawn = placeSprite(engine, o, *sprite, 1024, 1024);
      ASSERT_TRUE(drawn);
      EXPECT_GE(it->second * std::abs(drawn->w) / 1024, kLeastSquareSide) << path << ": " << sprite->sprite.path;
    });
    EXPECT_GE(parts, 4) << path;
    EXPECT_LE(parts, 12) << path;
  });
}

}  // namespace
}  // namespace playtree::testing
