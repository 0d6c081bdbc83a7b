#include "tools/assetgen/outline.h"

#include <gtest/gtest.h>

namespace assetgen {
namespace {

// 40 x 40: nothing, except a square x, y in 10..29 whose left half is part 0, right half part 1.
LabelMap twoParts() {
  LabelMap map(40, 40, -1);
  for (int y = 10; y < 30; ++y)
    for (int x = 10; x < 30; ++x) map.at(x, y) = x < 20 ? 0 : 1;
  return map;
}

TEST(Outline, DrawsOnBordersAndTheSilhouetteOnly) {
  const Image outline = drawOutline(twoParts());
  struct Probe {
    int x, y;
    bool line;
    const char* where;
  };
  const Probe probes[] = {
      {19, 20, true, "left of the border between the parts"},
      {20, 20, true, "right of the border between the parts"},
      {10, 20, true, "inside the left silhouette edge"},
      {9, 20, true, "outside the left silhouette edge"},
      {20, 10, true, "top edge where both parts meet it"},
      {29, 25, true, "right silhouette edge"},
      {14, 20, false, "inside part 0"},
      {25, 16, false, "inside part 1"},
      {3, 3, false, "far outside"},
      {36, 20, false, "outside on the right"},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.where);
    const Rgba c = outline.at(p.x, p.y);
    if (p.line) {
      EXPECT_GE(c.a, 200);
      EXPECT_LT(c.r, 80);
    } else {
      EXPECT_EQ(c.a, 0);
    }
  }
}

TEST(Outline, WidthFollowsTheStyle) {
  // Count line pixels across the straight border in the middle of row 20.
  auto across = [](double halfWidth) {
    const Image outline = drawOutline(twoParts(), {halfWidth});
    int count = 0;
    for (int x = 13; x <= 26; ++x) count += outline.at(x, 20).a > 127 ? 1 : 0;
    return count;
  };
  EXPECT_EQ(across(1.0), 2);
  EXPECT_EQ(across(2.0), 4);
}

TEST(Outline, OutlinesAPartThatTouchesTheMapEdge) {
  const Image outline = drawOutline(LabelMap(20, 20, 0));
  EXPECT_GE(outline.at(0, 10).a, 200);
  EXPECT_GE(outline.at(10, 19).a, 200);
  EXPECT_EQ(outline.at(10, 10).a, 0);
}

TEST(Outline, FollowsTheShapesAntiAliasedEdge) {
  // The same label everywhere in the square, but the shape's alpha is zero on its left four
  // columns: the silhouette line moves inwards with the alpha.
  LabelMap map(40, 40, -1);
  Image shape(40, 40);
  for (int y = 10; y < 30; ++y)
    for (int x = 10; x < 30; ++x) {
      map.at(x, y) = 0;
      shape.at(x, y) = {255, 255, 255, static_cast<std::uint8_t>(x < 14 ? 0 : 255)};
    }
  const Image outline = drawOutline(map, {}, &shape);
  EXPECT_EQ(outline.at(9, 20).a, 0);
  EXPECT_GE(outline.at(14, 20).a, 200);
}

TEST(Outline, CombiningKeepsTheStrongerLine) {
  Image a(2, 1), b(2, 1);
  a.at(0, 0) = {10, 10, 10, 200};
  b.at(0, 0) = {20, 20, 20, 100};
  b.at(1, 0) = {30, 30, 30, 50};
  const Image c = combineOutlines(a, b);
  EXPECT_EQ(c.at(0, 0), (Rgba{10, 10, 10, 200}));
  EXPECT_EQ(c.at(1, 0), (Rgba{30, 30, 30, 50}));
}

}  // namespace
}  // namespace assetgen
