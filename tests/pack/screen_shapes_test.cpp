// The bundled pack on every checked screen shape, scene kind by scene kind, in the English and
// the Arabic edition: every tappable object lies wholly on the screen, a press at its middle
// reaches it, no two of different purpose overlap, and each activity still plays to its end; then
// every level of the pack, played to its end on each shape, shows its prize clear of the picture.
#include <gtest/gtest.h>

#include "navigation/catalogue.h"
#include "session/game_types.h"
#include "tests/pack/finished_view.h"
#include "tests/pack/scene_kinds.h"
#include "tools/playtest/pointer_driver.h"
#include "tools/playtest/solver.h"
#include "validation/screen_reach.h"

namespace playtree::testing {
namespace {

using navigation::CatalogueScene;
using navigation::Edition;
using navigation::Layer;

const std::string kPack = PLAYTREE_PACK_DIR;

constexpr SceneKind kKinds[] = {
    {"entry", Layer::Entry, 0, 0},
    {"main menu", Layer::MainMenu, 0, 0},
    {"level select", Layer::Category, 1, 0},
    {"picture puzzle", Layer::Level, 1, 30},
    {"stickers", Layer::Level, 2, 20},
    {"puzzle", Layer::Level, 3, 20},
    {"duck", Layer::Level, 3, 6},
    {"colouring", Layer::Level, 4, 20},
};

std::vector<std::string> scenesOf(const SceneKind& kind, Edition edition) {
  std::vector<std::string> out;
  for (const CatalogueScene& s : navigation::catalogue())
    if ((kind.layer == Layer::Entry || s.edition == edition) && isOfKind(s, kind)) out.emplace_back(s.path);
  return out;
}

class ScreenShapes : public ::testing::TestWithParam<tools::ScreenShape> {
 protected:
  ScreenShapes() { driver.engine().setScreenSize(GetParam().width, GetParam().height); }
  tools::PointerDriver driver{app::gameTypes(), kPack};
};

TEST_P(ScreenShapes, EverySceneKindShowsAndAnswersEveryTappableThing) {
  const int w = GetParam().width, h = GetParam().height;
  for (Edition edition : {Edition::English, Edition::Arabic})
    for (const SceneKind& kind : kKinds)
      for (const std::string& path : scenesOf(kind, edition)) {
        SCOPED_TRACE(std::string(kind.name) + ": " + path);
        ASSERT_TRUE(driver.open(path));
        const auto found = tools::tappables(driver.engine());
        EXPECT_FALSE(found.empty());
        for (const tools::Tappable& t : found) {
          const ScreenRect& r = t.rect;
          EXPECT_TRUE(r.left >= -0.5f && r.bottom >= -0.5f && r.right <= w + 0.5f && r.top <= h + 0.5f)
              << t.object->name << " spans " << r.left << ", " << r.bottom << " to " << r.right << ", " << r.top;
          // A picture part's bounds may have another part at their middle; the solver taps its own pixels.
          if (std::string_view(t.purpose) == "colouring part") continue;
          const Vec2 middle{(r.left + r.right) / 2, (r.bottom + r.top) / 2};
          EXPECT_TRUE(driver.reaches(middle, *t.object)) << t.object->name << " (a " << t.purpose << ")";
        }
        for (const auto& [object, problem] : tools::reachProblems(driver.engine())) ADD_FAILURE() << problem;
        if (kind.layer != Layer::Level) continue;
        const tools::LevelResult result = tools::solveLevel(driver, path);
        EXPECT_TRUE(result.solved) << result.activity << ": " << result.problem;
      }
}

TEST_P(ScreenShapes, EveryLevelPlaysToItsEnd) {
  if (GetParam().width == 1280 && GetParam().height == 720) GTEST_SKIP() << "BundledPack plays them at 1280x720";
  int levels = 0;
  for (const CatalogueScene& s : navigation::catalogue()) {
    if (s.layer != Layer::Level) continue;
    ++levels;
    const tools::LevelResult result = tools::solveLevel(driver, std::string(s.path));
    EXPECT_TRUE(result.solved) << s.path << " (" << result.activity << "): " << result.problem;
    for (const std::string& problem : finishedViewProblems(driver)) ADD_FAILURE() << s.path << ": " << problem;
  }
  EXPECT_EQ(levels, 910);
}

INSTANTIATE_TEST_SUITE_P(Pack, ScreenShapes, ::testing::ValuesIn(tools::checkedScreenShapes()), [](const auto& info) {
  return tools::describe(info.param);
});

}  // namespace
}  // namespace playtree::testing
