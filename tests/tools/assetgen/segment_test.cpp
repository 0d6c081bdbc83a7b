#include "tools/assetgen/segment.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "tests/tools/assetgen/test_support.h"

namespace assetgen {
namespace {

using test::fiveRegionColourAt;
using test::fiveRegionPicture;

std::uint32_t key(Rgba c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }

// Region colour -> part, read at pixels at least `margin` away from any other colour.
std::map<std::uint32_t, std::set<int>> partsByRegion(const Segmentation& seg, int margin) {
  std::map<std::uint32_t, std::set<int>> out;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      const Rgba c = fiveRegionColourAt(x, y);
      if (c.a == 0) continue;
      bool deep = true;
      for (int dy = -margin; dy <= margin && deep; ++dy)
        for (int dx = -margin; dx <= margin && deep; ++dx) deep = fiveRegionColourAt(x + dx, y + dy) == c;
      if (deep) out[key(c)].insert(seg.parts.at(x, y));
    }
  }
  return out;
}

TEST(Segment, FindsEachFlatRegionAsOnePartLargestFirst) {
  const Segmentation seg = segment(fiveRegionPicture());
  ASSERT_EQ(seg.partCount, 5);
  const auto regions = partsByRegion(seg, 2);
  // Areas: red 3598, blue 2025, green 1479, purple 546, yellow 452 pixels.
  const std::pair<Rgba, int> expected[] = {
      {test::kRed, 0}, {test::kBlue, 1}, {test::kGreen, 2}, {test::kPurple, 3}, {test::kYellow, 4}};
  for (const auto& [colour, part] : expected) {
    SCOPED_TRACE(part);
    EXPECT_EQ(regions.at(key(colour)), std::set<int>{part});
    const Rgba mean = seg.colours.at(part);
    EXPECT_NEAR(mean.r, colour.r, 12);
    EXPECT_NEAR(mean.g, colour.g, 12);
    EXPECT_NEAR(mean.b, colour.b, 12);
  }
}

TEST(Segment, DissolvesSpecksAndSeamsIntoTheRegionsAroundThem) {
  const Segmentation seg = segment(fiveRegionPicture());
  for (int y = 15; y <= 17; ++y)
    for (int x = 15; x <= 17; ++x) EXPECT_EQ(seg.parts.at(x, y), 0) << x << "," << y;
  // The seam column goes to one of its two sides, never to a part of its own.
  for (int y = 6; y <= 93; ++y) {
    const int left = seg.parts.at(49, y), right = seg.parts.at(51, y), seam = seg.parts.at(50, y);
    EXPECT_TRUE(seam == left || seam == right) << "row " << y;
  }
}

TEST(Segment, LeavesTransparentPixelsOutAndJoinsFaintEdgesToTheirPart) {
  Image picture = fiveRegionPicture();
  for (int y = 5; y <= 94; ++y) picture.at(4, y) = {220, 30, 30, 60};  // faint rim left of red
  const Segmentation seg = segment(picture);
  EXPECT_EQ(seg.parts.at(2, 50), -1);
  EXPECT_EQ(seg.parts.at(97, 97), -1);
  for (int y = 5; y <= 94; ++y) EXPECT_EQ(seg.parts.at(4, y), 0) << "row " << y;
}

TEST(Segment, MergesTheSmallestRegionsIntoTheirLongestBorderNeighbour) {
  struct Case {
    int maxParts;
    std::vector<std::pair<Rgba, Rgba>> merged;  // region -> the region whose part it joined
  };
  const Case cases[] = {
      // Yellow, the smallest, only touches red.
      {4, {{test::kYellow, test::kRed}}},
      // Next purple, wholly inside green, joins green.
      {3, {{test::kYellow, test::kRed}, {test::kPurple, test::kGreen}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("maxParts " + std::to_string(c.maxParts));
    SegmentOptions options;
    options.minParts = 2;
    options.maxParts = c.maxParts;
    const Segmentation seg = segment(fiveRegionPicture(), options);
    EXPECT_EQ(seg.partCount, c.maxParts);
    const auto regions = partsByRegion(seg, 2);
    std::set<int> parts;
    for (const auto& [colour, found] : regions) {
      ASSERT_EQ(found.size(), 1u);
      parts.insert(*found.begin());
    }
    EXPECT_EQ(static_cast<int>(parts.size()), c.maxParts);
    for (const auto& [from, into] : c.merged) EXPECT_EQ(regions.at(key(from)), regions.at(key(into)));
  }
}

TEST(Segment, MergesAnIslandIntoThePartClosestInColour) {
  // Two separate blobs of near-red and near-blue beside a red and a blue square: with two parts
  // each blob must join the square of its own colour, though it touches neither.
  Image picture(60, 30);
  for (int y = 2; y < 28; ++y)
    for (int x = 2; x < 28; ++x) picture.at(x, y) = test::kRed;
  for (int y = 2; y < 28; ++y)
    for (int x = 28; x < 50; ++x) picture.at(x, y) = test::kBlue;
  for (int y = 2; y < 14; ++y)
    for (int x = 52; x < 58; ++x) picture.at(x, y) = {200, 40, 40, 255};
  for (int y = 16; y < 28; ++y)
    for (int x = 52; x < 58; ++x) picture.at(x, y) = {50, 80, 200, 255};
  SegmentOptions options;
  options.minParts = 2;
  options.maxParts = 2;
  options.minRegionPixels = 20;
  const Segmentation seg = segment(picture, options);
  ASSERT_EQ(seg.partCount, 2);
  EXPECT_EQ(seg.parts.at(55, 8), seg.parts.at(10, 10));
  EXPECT_EQ(seg.parts.at(55, 20), seg.parts.at(40, 10));
}

TEST(Segment, RefusesAPictureWithTooFewRegions) {
  Image picture(50, 50);
  for (int y = 5; y < 45; ++y)
    for (int x = 5; x < 45; ++x) picture.at(x, y) = x < 25 ? test::kRed : test::kBlue;
  try {
    segment(picture);
    FAIL() << "expected an error";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()), "only 2 colour regions, 5 needed");
  }
}

TEST(Segment, KeepsTheRegionMapForDetails) {
  SegmentOptions options;
  options.minParts = 2;
  options.maxParts = 4;
  const Segmentation seg = segment(fiveRegionPicture(), options);
  // Yellow is merged into red as a part but stays a region of its own.
  EXPECT_EQ(seg.parts.at(27, 70), seg.parts.at(10, 30));
  EXPECT_NE(seg.regions.at(27, 70), seg.regions.at(10, 30));
}

}  // namespace
}  // namespace assetgen
