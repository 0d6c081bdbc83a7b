// The slot grids that trays, boards and tile sheets are laid out on.
#include "tools/content/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace playtree::content {
namespace {

// The number of items, the size of one before scaling, and the area they have to share.
struct GridCase {
  int count;
  double w, h;
  Area area;
};
class Grids : public ::testing::TestWithParam<GridCase> {};

// The grid as chosen and as a zigzag (the same where it cannot be one).
TEST_P(Grids, KeepEveryItemInsideTheAreaAndApart) {
  const GridCase& c = GetParam();
  const SlotGrid chosen = slotGrid(c.count, c.w, c.h, c.area);
  for (const SlotGrid& grid : {chosen, zigzag(chosen, c.h, c.area)}) {
    ASSERT_EQ(static_cast<int>(grid.centres.size()), c.count);
    EXPECT_GT(grid.fit, 0);
    EXPECT_LE(grid.fit, 1);
    const double hw = c.w * grid.fit / 2, hh = c.h * grid.fit / 2;
    Shuffler shuffler("grid");
    const auto placed = scattered(grid, c.w, c.h, shuffler, 1.0);
    for (std::size_t i = 0; i < placed.size(); ++i) {
      const Point p = placed[i];
      EXPECT_GE(p.x - hw, c.area.left - 1e-9);
      EXPECT_LE(p.x + hw, c.area.right + 1e-9);
      EXPECT_GE(p.y - hh, c.area.bottom - 1e-9);
      EXPECT_LE(p.y + hh, c.area.top + 1e-9);
      for (std::size_t j = 0; j < i; ++j)
        EXPECT_TRUE(std::abs(p.x - placed[j].x) >= 2 * hw - 1e-9 || std::abs(p.y - placed[j].y) >= 2 * hh - 1e-9)
            << "items " << i << " and " << j << " overlap";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases,
                         Grids,
                         ::testing::Values(GridCase{2, 3.6, 7.2, {-8.6, -4.8, -0.3, 3.3}},
                                           GridCase{3, 2.56, 2.56, {0.3, -4.8, 8.6, 3.3}},
                                           GridCase{20, 1.8, 1.44, {-8.6, -4.8, -0.3, 3.3}},
                                           GridCase{30, 2.56, 2.56, {-7.9, -4.8, 7.9, 3.35}},
                                           GridCase{7, 4, 1, {0, 0, 4, 4}},
                                           GridCase{3, 2.4, 2.4, {-4.75, -7.9, 4.75, -1.1}},
                                           GridCase{2, 2.4, 2.4, {-4.75, -7.9, 4.75, -1.1}}));

// A tall tray's single row of three stickers alternates between its upper and lower halves; a
// grid of more rows, and a row whose items would not fit a half, stay as they are.
TEST(Grids, ZigzagASingleRowOverATallArea) {
  const Area tray{-4.75, -7.9, 4.75, -1.1};
  const SlotGrid row = slotGrid(3, 2.4, 2.4, tray);
  ASSERT_EQ(row.rows, 1);
  const SlotGrid z = zigzag(row, 2.4, tray);
  ASSERT_EQ(z.centres.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(z.centres[i].x, row.centres[i].x);
    EXPECT_NEAR(z.centres[i].y, i % 2 == 0 ? -2.8 : -6.2, 1e-9) << i;
  }
  EXPECT_DOUBLE_EQ(z.slotHeight, 3.4);

  const SlotGrid rows = slotGrid(8, 2.4, 2.4, tray);
  ASSERT_GT(rows.rows, 1);
  EXPECT_EQ(zigzag(rows, 2.4, tray).centres[0].y, rows.centres[0].y);
  const Area low{-4.75, -7.9, 4.75, -4.9};
  const SlotGrid lowRow = slotGrid(3, 2.4, 2.4, low);
  EXPECT_EQ(zigzag(lowRow, 2.4, low).centres[1].y, lowRow.centres[1].y);
}

TEST(Grids, PreferTheArrangementWithTheLargestItems) {
  // Thirty square tiles on a wide sheet: eight columns of four rows beat six of five.
  const SlotGrid grid = slotGrid(30, 2.56, 2.56, {-7.9, -4.8, 7.9, 3.35}, 0.86);
  // The sheet is 15.8 by 8.15. Eight by four gives cells of 1.975 by 2.04, with two slots spare;
  // six by five gives 2.63 by 1.63, and the shorter side limits a square tile.
  EXPECT_EQ(grid.columns, 8);
  EXPECT_EQ(grid.rows, 4);
}

TEST(Shuffler, GivesTheSameOrderForTheSameSeedOnly) {
  Shuffler a("Scenes/Levels/Level05"), b("Scenes/Levels/Level05"), c("Scenes/Levels/Level06");
  const auto pa = a.permutation(12), pb = b.permutation(12), pc = c.permutation(12);
  EXPECT_EQ(pa, pb);
  EXPECT_NE(pa, pc);
  // Twelve distinct values out of twelve: no index is repeated.
  EXPECT_EQ(std::set<int>(pa.begin(), pa.end()).size(), 12u);
}

}  // namespace
}  // namespace playtree::content
