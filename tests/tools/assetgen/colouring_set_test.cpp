#include "tools/assetgen/colouring_set.h"

#include <gtest/gtest.h>

#include "tests/tools/assetgen/test_support.h"

namespace assetgen {
namespace {

TEST(InteriorPoints, LieDeepInsideTheirPartAndApart) {
  LabelMap map(60, 60, -1);
  for (int y = 5; y < 55; ++y)
    for (int x = 5; x < 55; ++x) map.at(x, y) = 0;
  const std::vector<double> rim = rimDistance(map);
  const auto points = interiorPoints(map, rim, 0, 3, {});
  ASSERT_EQ(points.size(), 3u);
  // The square spans 5 to 54, so its middle falls between pixels 29 and 30. Four pixels are
  // equally deep, and the one with the lowest x and y is expected.
  EXPECT_EQ(points[0], (PixelPos{29, 29}));  // the deepest pixel comes first
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_EQ(map.at(points[i].x, points[i].y), 0);
    // The distances form one flat list, row after row, 60 to a row.
    EXPECT_GE(rim[points[i].y * 60 + points[i].x], 2.0);
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_GE(std::abs(points[i].x - points[j].x) + std::abs(points[i].y - points[j].y), 10);
  }
}

TEST(InteriorPoints, AvoidTheBoxesOfPartsDrawnAboveWhenTheyCan) {
  LabelMap map(60, 60, -1);
  for (int y = 5; y < 55; ++y)
    for (int x = 5; x < 55; ++x) map.at(x, y) = x >= 20 && x < 40 && y >= 20 && y < 40 ? 1 : 0;
  const std::vector<double> rim = rimDistance(map);
  // Box limits are inclusive: the square filled for x and y from 20 up to but not including 40
  // ends at 39.
  const PixelBox above = partBounds(map, 1);
  EXPECT_EQ(above.minX, 20);
  EXPECT_EQ(above.maxY, 39);
  for (const PixelPos& p : interiorPoints(map, rim, 0, 3, {above})) {
    EXPECT_EQ(map.at(p.x, p.y), 0);
    EXPECT_FALSE(p.x >= 20 && p.x < 40 && p.y >= 20 && p.y < 40) << p.x << "," << p.y;
  }
  // A part wholly under another's box still gets points inside itself.
  const PixelBox everything{0, 0, 59, 59};
  // This box takes in the whole 60 x 60 map, so no pixel of part 1 lies outside it and avoiding it
  // has to give way.
  const auto covered = interiorPoints(map, rim, 1, 3, {everything});
  ASSERT_FALSE(covered.empty());
  for (const PixelPos& p : covered) EXPECT_EQ(map.at(p.x, p.y), 1);
  // No pixel carries label 7, and a part without pixels yields no points.
  EXPECT_TRUE(interiorPoints(map, rim, 7, 3, {}).empty());
}

TEST(ColouringSet, PartsAreWhiteAlignedAndReassembleThePicture) {
  const Image picture = test::fiveRegionPicture();
  const ColouringSet set = makeColouringSet(picture);
  ASSERT_EQ(set.parts.size(), 5u);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      int owners = 0;
      for (const ColouringPart& part : set.parts) {
        ASSERT_EQ(part.image.width, picture.width);
        ASSERT_EQ(part.image.height, picture.height);
        const Rgba p = part.image.at(x, y);
        if (p.a == 0) continue;
        ++owners;
        EXPECT_EQ(p, (Rgba{255, 255, 255, picture.at(x, y).a}));
      }
      // Exactly one part must own each visible pixel, and none an empty one. Two owners would mean
      // overlapping parts, zero a gap in the picture.
      EXPECT_EQ(owners, picture.at(x, y).a > 0 ? 1 : 0) << x << "," << y;
    }
  }
  EXPECT_EQ(set.outline.width, picture.width);
  EXPECT_GE(set.outline.at(50, 70).a, 200);  // the border between red and blue
  EXPECT_EQ(set.outline.at(20, 30).a, 0);    // inside red
}

TEST(ColouringSet, DescriptionUsesLowerLeftPixelCoordinates) {
  const ColouringSet set = makeColouringSet(test::fiveRegionPicture());
  std::vector<std::string> files;
  for (std::size_t k = 0; k < set.parts.size(); ++k) files.push_back("part" + std::to_string(k + 1) + ".png");
  const nlohmann::ordered_json doc = describe(set, files);
  EXPECT_EQ(doc["size"], nlohmann::json::array({100, 100}));
  ASSERT_EQ(doc["parts"].size(), 5u);
  const int h = 100;
  for (std::size_t k = 0; k < set.parts.size(); ++k) {
    SCOPED_TRACE(k);
    const auto& part = doc["parts"][k];
    EXPECT_EQ(part["file"], files[k]);
    const int bx = part["box"][0], by = part["box"][1], bw = part["box"][2], bh = part["box"][3];
    ASSERT_GE(part["points"].size(), 1u);
    for (const auto& point : part["points"]) {
      const int x = point[0], y = point[1];
      // Points must sit on fully opaque pixels, not on a soft edge. A point with y 0 is read from
      // image row 99.
      EXPECT_EQ(set.parts[k].image.at(x, h - 1 - y).a, 255);
      EXPECT_TRUE(x >= bx && x < bx + bw && y >= by && y < by + bh);
    }
    // Every pixel of the part lies in its box.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < 100; ++x)
        if (set.parts[k].image.at(x, y).a > 0) {
          const int ly = h - 1 - y;
          // The box's far sides are exclusive: bx 5 with bw 10 covers 5 to 14.
          ASSERT_TRUE(x >= bx && x < bx + bw && ly >= by && ly < by + bh) << x << "," << ly;
        }
  }
  // Blue, the second part, fills x 51..94 (the seam may go either way) and rows 50..94 from the
  // top, that is 5..49 from the bottom.
  const auto& blue = doc["parts"][1]["box"];
  EXPECT_NEAR(blue[0].get<int>(), 51, 1);
  EXPECT_EQ(blue[1], 5);
  EXPECT_EQ(blue[3], 45);
  // Rows 5 to 49 average 27, or 27.5 if measured between pixel edges; the tolerance admits both.
  EXPECT_NEAR(doc["parts"][1]["centre"][1].get<double>(), 27, 0.6);
}

// A 120-pixel picture: a red frame (x, y 10..109, 30 wide) round a transparent hole, a blue bar
// across its top inside (y 40..59), a black dot in the red frame's left side (x 18..27, y 50..59)
// and a thin green strip along the bottom of the hole (y 86..89).
Image framedHolePicture() {
  Image picture(120, 120);
  for (int y = 10; y < 110; ++y)
    for (int x = 10; x < 110; ++x) {
      const bool hole = x >= 40 && x < 80 && y >= 40 && y < 80;
      if (!hole) picture.at(x, y) = test::kRed;
    }
  for (int y = 40; y < 60; ++y)
    for (int x = 40; x < 80; ++x) picture.at(x, y) = test::kBlue;
  for (int y = 50; y < 60; ++y)
    for (int x = 18; x < 28; ++x) picture.at(x, y) = {20, 20, 24, 255};
  for (int y = 76; y < 80; ++y)
    for (int x = 40; x < 80; ++x) picture.at(x, y) = test::kGreen;
  return picture;
}

ColouringStyle bookStyle() {
  ColouringStyle style;
  style.segment.minParts = 1;
  style.segment.minRegionPixels = 10;
  style.segment.minThickness = 1;
  style.segment.minPartPixels = 400;
  style.segment.fillHoles = true;
  style.borderHalfWidth = 1.5;
  style.inkLightness = 60;
  style.minInkPixels = 50;
  style.maxInkPixels = 1000;
  style.minPartSquare = 12;
  return style;
}

// The part at a pixel, -1 for none.
int partAt(const ColouringSet& set, int x, int y) {
  for (std::size_t k = 0; k < set.parts.size(); ++k)
    if (set.parts[k].image.at(x, y).a >= 128) return static_cast<int>(k);
  return -1;
}

TEST(ColouringSet, AHoleIsAPartADarkDotIsInkedAndAThinStripJoinsItsNeighbour) {
  const ColouringSet set = makeColouringSet(framedHolePicture(), bookStyle());
  // The frame, the hole and the bar; the strip (4 pixels, below the square) went into the frame,
  // with which it shares most border.
  ASSERT_EQ(set.parts.size(), 3u);
  const int frame = partAt(set, 15, 15), bar = partAt(set, 60, 50), hole = partAt(set, 60, 70);
  EXPECT_NE(frame, bar);
  EXPECT_NE(hole, frame);
  EXPECT_NE(hole, bar);
  EXPECT_EQ(partAt(set, 60, 79), frame);
  EXPECT_EQ(set.parts[hole].image.at(60, 70), (Rgba{255, 255, 255, 255}));  // all of the hole
  EXPECT_EQ(set.outline.at(60, 81).a, 0);                                   // no line under the strip
  EXPECT_GE(set.outline.at(60, 76).a, 200);                                 // but round the hole
  EXPECT_GE(set.outline.at(60, 60).a, 200);                                 // and the bar
  EXPECT_EQ(set.outline.at(22, 54).a, 255);                                 // the dot is ink
  EXPECT_EQ(partAt(set, 22, 54), frame);                                    // over its part
  EXPECT_EQ(set.outline.at(15, 15).a, 0);
}

TEST(ColouringSet, LinesHaveSoftEdgesAsWideAsTheyAre) {
  for (double halfWidth : {1.5, 4.0, 7.0}) {
    SCOPED_TRACE(halfWidth);
    ColouringStyle style = bookStyle();
    style.borderHalfWidth = halfWidth;
    const ColouringSet set = makeColouringSet(framedHolePicture(), style);
    // Across the line under the bar (y 60), alpha rises from 0 to full and falls again, with
    // partial pixels on each side rather than a hard step.
    int partial = 0, full = 0;
    for (int y = 50; y < 69; ++y) {
      const std::uint8_t a = set.outline.at(60, y).a;
      partial += a > 0 && a < 255 ? 1 : 0;
      full += a == 255 ? 1 : 0;
    }
    EXPECT_GE(partial, 2);
    EXPECT_NEAR(full, 2 * halfWidth, 2.5);
  }
}

}  // namespace
}  // namespace assetgen
