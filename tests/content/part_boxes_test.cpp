// Collider boxes from the parts' alpha: each cell goes to the part seen there.
#include "tools/content/alpha_boxes.h"

#include <gtest/gtest.h>

#include <string>

namespace playtree::content {
namespace {

// An image from rows of text: '#' opaque, anything else transparent.
AlphaImage image(const std::vector<std::string>& rows) {
  // The width comes from the first row, so all rows of a picture must be equally long, and there
  // must be at least one. Alpha is stored row by row from the top.
  AlphaImage out{static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), {}};
  for (const std::string& row : rows)
    for (char c : row) out.alpha.push_back(c == '#' ? 255 : 0);
  return out;
}

// Parts are listed from bottom to top in drawing order. Each part has its own list of expected
// boxes, written x, y, width, height in pixels with y counted down from the top row: {0, 2, 4, 2}
// is the lower half of a 4 by 4 image.
struct BoxCase {
  const char* name;
  std::vector<std::vector<std::string>> parts;
  int cell;
  PartBoxes expected;
};
class Boxes : public ::testing::TestWithParam<BoxCase> {};

TEST_P(Boxes, FollowEachPartsPixels) {
  std::vector<AlphaImage> images;
  for (const auto& rows : GetParam().parts) images.push_back(image(rows));
  EXPECT_EQ(partBoxes(images, GetParam().cell), GetParam().expected);
}

// In the more-pixels case the top right cell holds one pixel of the first part and three of the
// second, so the second takes it. In the equal-shares case both have two pixels in the top left
// cell and the later part wins. With 5 by 3 pixels and cells of 2, the outer cells would reach 6
// by 4, hence the clipping. The thin part loses its only cell 1 to 16 but still gets a box there,
// so boxes of two parts may coincide.
INSTANTIATE_TEST_SUITE_P(
    Cases,
    Boxes,
    ::testing::Values(BoxCase{"WholeImageIsOneBox", {{"####", "####", "####", "####"}}, 2, {{{0, 0, 4, 4}}}},
                      BoxCase{"TwoHalvesSplitTheCells",
                              {{"##..", "##..", "##..", "##.."}, {"..##", "..##", "..##", "..##"}},
                              2,
                              {{{0, 0, 2, 4}}, {{2, 0, 2, 4}}}},
                      BoxCase{"AnLGetsTwoBoxes", {{"##..", "##..", "####", "####"}}, 2, {{{0, 0, 2, 2}, {0, 2, 4, 2}}}},
                      BoxCase{"ACellGoesToThePartWithMorePixels",
                              {{"###.", "##..", "....", "...."}, {"...#", "..##", "....", "...."}},
                              2,
                              {{{0, 0, 2, 2}}, {{2, 0, 2, 2}}}},
                      BoxCase{"EqualSharesGoToThePartDrawnOnTop",
                              {{"#...", "#...", "##..", "##.."}, {".#..", ".#..", "....", "...."}},
                              2,
                              {{{0, 2, 2, 2}}, {{0, 0, 2, 2}}}},
                      BoxCase{"TheLastRowAndColumnAreClipped", {{"#####", "#####", "#####"}}, 2, {{{0, 0, 5, 3}}}},
                      BoxCase{"APartTooThinToWinACellGetsItsBestCells",
                              {{"####", "####", "####", "####"}, {"....", ".#..", "....", "...."}},
                              4,
                              {{{0, 0, 4, 4}}, {{0, 0, 4, 4}}}},
                      BoxCase{"AnEmptyPartGetsNone", {{"####", "####"}, {"....", "...."}}, 2, {{{0, 0, 4, 2}}, {}}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace playtree::content
