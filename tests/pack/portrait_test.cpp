// The bundled pack on upright screens, scene kind by scene kind, in the English and the Arabic
// edition: what the child taps in the middle of the scene (everything but the corner controls)
// keeps at least 0.8 of its 1280x720 size, spreads over at least 60% of the screen's height, lies
// on the screen without overlapping another tappable thing, and the Arabic edition is mirrored.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "input/responsive.h"
#include "navigation/catalogue.h"
#include "session/game_types.h"
#include "tools/playtest/pointer_driver.h"
#include "validation/screen_reach.h"

namespace playtree::testing {
namespace {

using navigation::CatalogueScene;
using navigation::Edition;
using navigation::Layer;

struct SceneKind {
  const char* name;
  Layer layer;
  int category, level;  // 0: every one; level 6 of Menu3 is the duck
};
constexpr SceneKind kKinds[] = {
    {"main menu", Layer::MainMenu, 0, 0},
    {"level select", Layer::Category, 0, 0},
    {"picture puzzle", Layer::Level, 1, 0},
    {"stickers", Layer::Level, 2, 0},
    {"puzzle", Layer::Level, 3, 0},
    {"duck", Layer::Level, 3, 6},
    {"colouring", Layer::Level, 4, 0},
};

std::vector<std::string> scenesOf(const SceneKind& kind, Edition edition) {
  std::vector<std::string> out;
  for (const CatalogueScene& s : navigation::catalogue())
    if (s.layer == kind.layer && s.edition == edition && (kind.category == 0 || s.category == kind.category) &&
        (kind.level == 0 || s.level == kind.level))
      out.emplace_back(s.path);
  return out;
}
std::string sceneOf(const SceneKind& kind, Edition edition) { return scenesOf(kind, edition).front(); }

struct Shape {
  int width, height;
};
constexpr Shape kLandscape{1280, 720};
constexpr Shape kUpright[] = {{720, 1280}, {768, 1024}};

// The scene's tappable things by object id, the corner controls (kept in the corners by
// Responsive) left out.
std::map<std::string, ScreenRect> middleTappables(tools::PointerDriver& driver, const std::string& path, Shape shape) {
  driver.engine().setScreenSize(shape.width, shape.height);
  std::map<std::string, ScreenRect> out;
  if (!driver.open(path)) {
    ADD_FAILURE() << path << " does not open";
    return out;
  }
  for (const tools::Tappable& t : tools::tappables(driver.engine()))
    if (!t.object->get<input::Responsive>()) out[t.object->fileId] = t.rect;
  return out;
}

float shorterSide(const ScreenRect& r) { return std::min(r.right - r.left, r.top - r.bottom); }
float middleX(const ScreenRect& r) { return (r.left + r.right) / 2; }

class Portrait : public ::testing::Test {
 protected:
  tools::PointerDriver driver{app::gameTypes(), PLAYTREE_PACK_DIR};
};

TEST_F(Portrait, EverySceneKindKeepsItsSizesAndFillsTheScreen) {
  for (const SceneKind& kind : kKinds)
    for (Shape shape : kUpright) {
      float smallest = 10, narrowest = 10;  // over the kind's scenes, for the test's record
      for (Edition edition : {Edition::English, Edition::Arabic})
        for (const std::string& path : scenesOf(kind, edition)) {
          SCOPED_TRACE(std::string(kind.name) + ": " + path + " at " + std::to_string(shape.width) + "x" +
                       std::to_string(shape.height));
          const auto landscape = middleTappables(driver, path, kLandscape);
          const auto upright = middleTappables(driver, path, shape);
          ASSERT_FALSE(landscape.empty());
          ASSERT_EQ(upright.size(), landscape.size());
          float low = float(shape.height), high = 0;
          for (const auto& [id, rect] : upright) {
            const float ratio = shorterSide(rect) / shorterSide(landscape.at(id));
            EXPECT_GE(ratio, 0.8f) << id;
            smallest = std::min(smallest, ratio);
            low = std::min(low, rect.bottom);
            high = std::max(high, rect.top);
          }
          const float spread = (high - low) / float(shape.height);
          EXPECT_GE(spread, 0.6f);
          narrowest = std::min(narrowest, spread);
          for (const auto& [object, problem] : tools::reachProblems(driver.engine())) ADD_FAILURE() << problem;
        }
      RecordProperty(std::string(kind.name) + " at " + std::to_string(shape.width) + "x" + std::to_string(shape.height),
                     "size at least " + std::to_string(smallest) + ", spread at least " + std::to_string(narrowest));
    }
}

// The Arabic edition reads from the right in portrait too: its back control is in the top right
// corner, and its cards and level tiles stand where the English ones stand, mirrored.
TEST_F(Portrait, TheArabicEditionIsMirrored) {
  for (Shape shape : kUpright)
    for (const SceneKind& kind : {kKinds[0], kKinds[1]}) {
      SCOPED_TRACE(std::string(kind.name) + " at " + std::to_string(shape.width));
      driver.engine().setScreenSize(shape.width, shape.height);
      std::map<std::string, ScreenRect> rects[2];
      for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(driver.open(sceneOf(kind, i == 0 ? Edition::English : Edition::Arabic)));
        for (const tools::Tappable& t : tools::tappables(driver.engine())) rects[i][t.object->fileId] = t.rect;
      }
      ASSERT_TRUE(rects[0].count("back") && rects[1].count("back"));
      EXPECT_LT(middleX(rects[0]["back"]), shape.width / 2.0f);
      EXPECT_GT(middleX(rects[1]["back"]), shape.width / 2.0f);
      int compared = 0;
      for (const auto& [id, rect] : rects[0]) {
        if (id == "back" || id == "home" || !rects[1].count(id)) continue;
        EXPECT_NEAR(middleX(rects[1][id]), shape.width - middleX(rect), 2.0f) << id;
        ++compared;
      }
      EXPECT_GE(compared, 4);
    }
}

}  // namespace
}  // namespace playtree::testing
