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

TEST_P(Grids, KeepEveryItemInsideTheAreaAndApart) {
  const GridCase& c = GetParam();
  const SlotGrid grid = slotGrid(c.count, c.w, c.h, c.area);
  ASSERT_EQ(static_cast<int>(grid.centres.size()), c.count);
  EXPECT_GT(grid.fit, 0);
  EXPECT_LE(grid.fit, 1);
  // Half the size of an item after scaling by fit. As fit lies above 0 and at most at 1, items may
  // shrink but are not enlarged.
  const double hw = c.w * grid.fit / 2, hh = c.h * grid.fit / 2;
  Shuffler shuffler("grid");
  // The bounds are checked on the scattered points, not on the grid's own centres.
  const auto placed = scattered(grid, c.w, c.h, shuffler, 1.0);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const Point p = placed[i];
    // The 1e-9 here and below lets items touch an edge or each other despite rounding.
    EXPECT_GE(p.x - hw, c.area.left - 1e-9);
    EXPECT_LE(p.x + hw, c.area.right + 1e-9);
    EXPECT_GE(p.y - hh, c.area.bottom - 1e-9);
    EXPECT_LE(p.y + hh, c.area.top + 1e-9);
    // Two items are apart when their centres differ by a full item size on at least one axis; j <
    // i takes each pair once.
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_TRUE(std::abs(p.x - placed[j].x) >= 2 * hw - 1e-9 || std::abs(p.y - placed[j].y) >= 2 * hh - 1e-9)
          << "items " << i << " and " << j << " overlap";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases,
                         Grids,
                         ::testing::Values(GridCase{2, 3.6, 7.2, {-8.6, -4.8, -0.3, 3.3}},
                                           GridCase{3, 2.56, 2.56, {0.3, -4.8, 8.6, 3.3}},
                                           GridCase{20, 1.8, 1.44, {-8.6, -4.8, -0.3, 3.3}},
                                           GridCase{30, 2.56, 2.56, {-7.9, -4.8, 7.9, 3.35}},
                                           GridCase{7, 4, 1, {0, 0, 4, 4}}));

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
