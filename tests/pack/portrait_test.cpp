// The bundled pack on upright screens, scene kind by scene kind, in every edition: what the child
// taps in the middle of the scene (everything but the corner controls) keeps at least 0.8 of its
// 1280x720 size, spreads over at least 60% of the screen's height, lies on the screen without
// overlapping another tappable thing, a turn lays the scene out as a load in the new shape does,
// and the Arabic edition is mirrored. On the 1280x720 screen itself the same table holds
// everything on the screen and apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

#include "engine/components/camera.h"
#include "input/responsive.h"
#include "navigation/catalogue.h"
#include "profile/text_language.h"
#include "session/game_types.h"
#include "tests/pack/scene_kinds.h"
#include "tools/playtest/pointer_driver.h"
#include "validation/screen_reach.h"

namespace playtree::testing {
namespace {

using navigation::CatalogueScene;
using navigation::Edition;
using navigation::Layer;

constexpr SceneKind kKinds[] = {
    {"first menu", Layer::Entry, 0, 0, "MainMenu"},
    {"grown-ups' corner", Layer::Entry, 0, 0, "MainMenu", true},
    {"languages", Layer::Entry, 0, 0, "Languages"},
    {"main menu", Layer::MainMenu, 0, 0},
    {"level select", Layer::Category, 0, 0},
    {"picture puzzle", Layer::Level, 1, 0},
    {"stickers", Layer::Level, 2, 0},
    {"puzzle", Layer::Level, 3, 0},
    {"duck", Layer::Level, 3, 6},
    {"colouring", Layer::Level, 4, 0},
};
const SceneKind& kind(std::string_view name) {
  return *std::find_if(std::begin(kKinds), std::end(kKinds), [&](const SceneKind& k) { return k.name == name; });
}

// The kind's scenes in the edition, or in every edition.
std::vector<std::string> scenesOf(const SceneKind& kind, std::optional<Edition> edition = std::nullopt) {
  std::vector<std::string> out;
  for (const CatalogueScene& s : navigation::catalogue())
    if ((!edition || s.edition == *edition) && isOfKind(s, kind)) out.emplace_back(s.path);
  return out;
}
std::string sceneOf(const SceneKind& kind, Edition edition) { return scenesOf(kind, edition).front(); }

struct Shape {
  int width, height;
  float spread;  // the least share of the screen's height the middle's tappable things span
};
constexpr Shape kLandscape{1280, 720, 0};
constexpr Shape kShapes[] = {{720, 1280, 0.6f}, {768, 1024, 0.6f}, kLandscape};
constexpr Shape kUpright[] = {kShapes[0], kShapes[1]};
std::string describe(Shape shape) { return std::to_string(shape.width) + "x" + std::to_string(shape.height); }

Object* rootNamed(Engine& engine, const std::string& name) {
  for (ObjectRef ref : engine.roots())
    if (Object* o = ref.get(); o && o->name == name) return o;
  return nullptr;
}

class Portrait : public ::testing::Test {
 protected:
  tools::PointerDriver driver{app::gameTypes(), PLAYTREE_PACK_DIR};

  // The scene as the kind shows it: for the corner, the lock held until the panel opens, and
  // everything under its veil (which takes every tap off the panel) put away, so only the
  // panel's controls are counted and checked.
  bool show(const SceneKind& kind, const std::string& path) {
    if (!driver.open(path)) {
      ADD_FAILURE() << path << " does not open";
      return false;
    }
    driver.frames(1);
    if (!kind.grownUpsCorner) return true;
    Object* door = rootNamed(driver.engine(), "GrownUps");
    Object* panel = rootNamed(driver.engine(), "GrownUpsPanel");
    if (!door || !panel) {
      ADD_FAILURE() << path << " has no grown-ups' corner";
      return false;
    }
    driver.hold(*driver.screenPoint(*door), 2.2f);
    if (!panel->activeSelf()) {
      ADD_FAILURE() << "the held lock does not open the grown-ups' corner";
      return false;
    }
    for (ObjectRef ref : driver.engine().roots())
      if (Object* o = ref.get(); o && o != panel && !o->get<Camera>()) o->setActive(false);
    return true;
  }

  // The scene's tappable things by object id, the corner controls (kept in the corners by
  // Responsive) left out.
  std::map<std::string, ScreenRect> middleTappables() {
    std::map<std::string, ScreenRect> out;
    for (const tools::Tappable& t : tools::tappables(driver.engine()))
      if (!t.object->get<input::Responsive>()) out[t.object->fileId] = t.rect;
    return out;
  }
  std::map<std::string, ScreenRect> middleTappables(const SceneKind& kind, const std::string& path, Shape shape) {
    driver.engine().setScreenSize(shape.width, shape.height);
    return show(kind, path) ? middleTappables() : std::map<std::string, ScreenRect>{};
  }
};

float shorterSide(const ScreenRect& r) { return std::min(r.right - r.left, r.top - r.bottom); }
float middleX(const ScreenRect& r) { return (r.left + r.right) / 2; }

TEST_F(Portrait, EverySceneKindKeepsItsSizesAndFillsTheScreen) {
  for (const SceneKind& kind : kKinds)
    for (Shape shape : kShapes) {
      float smallest = 10, narrowest = 10;  // over the kind's scenes, for the test's record
      for (const std::string& path : scenesOf(kind)) {
        SCOPED_TRACE(std::string(kind.name) + ": " + path + " at " + describe(shape));
        const auto landscape = middleTappables(kind, path, kLandscape);
        const auto shaped = middleTappables(kind, path, shape);
        ASSERT_FALSE(landscape.empty());
        ASSERT_EQ(shaped.size(), landscape.size());
        float low = float(shape.height), high = 0;
        for (const auto& [id, rect] : shaped) {
          const float ratio = shorterSide(rect) / shorterSide(landscape.at(id));
          EXPECT_GE(ratio, 0.8f) << id;
          smallest = std::min(smallest, ratio);
          low = std::min(low, rect.bottom);
          high = std::max(high, rect.top);
        }
        const float spread = (high - low) / float(shape.height);
        EXPECT_GE(spread, shape.spread);
        narrowest = std::min(narrowest, spread);
        for (const auto& [object, problem] : tools::reachProblems(driver.engine())) ADD_FAILURE() << problem;
      }
      RecordProperty(std::string(kind.name) + " at " + describe(shape),
                     "size at least " + std::to_string(smallest) + ", spread at least " + std::to_string(narrowest));
    }
}

// A turn lays the scene it shows out as loading it in the new shape would, both ways: the
// portrait arrangement on the way up, and landscape's own places again on the way back.
TEST_F(Portrait, ATurnLaysTheSceneOutAsALoadInTheNewShape) {
  for (const SceneKind& kind : kKinds)
    for (Shape upright : kUpright)
      for (auto [from, to] : {std::pair{kLandscape, upright}, std::pair{upright, kLandscape}}) {
        const std::string path = sceneOf(kind, Edition::English);
        SCOPED_TRACE(std::string(kind.name) + ": " + path + " turned from " + describe(from) + " to " + describe(to));
        const auto loaded = middleTappables(kind, path, to);
        driver.engine().setScreenSize(from.width, from.height);
        ASSERT_TRUE(show(kind, path));
        driver.engine().setScreenSize(to.width, to.height);
        driver.frames(1);
        const auto turned = middleTappables();
        ASSERT_EQ(turned.size(), loaded.size());
        for (const auto& [id, rect] : loaded) {
          ASSERT_TRUE(turned.count(id)) << id;
          const ScreenRect& mine = turned.at(id);
          for (auto [a, b] : {std::pair{mine.left, rect.left},
                              {mine.right, rect.right},
                              {mine.bottom, rect.bottom},
                              {mine.top, rect.top}})
            EXPECT_NEAR(a, b, 1.0f) << id;
        }
        for (const auto& [object, problem] : tools::reachProblems(driver.engine())) ADD_FAILURE() << problem;
      }
}

// The Arabic edition reads from the right in portrait too: its back control is in the top right
// corner, and its cards, level tiles and every level's controls and colour swatches stand where
// the English ones stand, mirrored; so does the grown-ups' corner when the game speaks Arabic. (A
// level's pictures are not turned, and the two editions' levels show other pictures, so the pieces
// and the places on them are not compared.)
TEST_F(Portrait, TheArabicEditionIsMirrored) {
  profile::TextLanguage languages[] = {{nullptr, {"en"}}, {nullptr, {"ar"}}};
  struct Mirrored {
    const SceneKind& kind;
    bool everyTappable;  // else its controls and swatches only
    int atLeast;         // compared, the back and home controls left out
  };
  const Mirrored kinds[] = {
      {kind("main menu"), true, 4},
      {kind("level select"), true, 4},
      {kind("grown-ups' corner"), true, 16},
      {kind("picture puzzle"), false, 1},
      {kind("stickers"), false, 1},
      {kind("puzzle"), false, 1},
      {kind("duck"), false, 1},
      {kind("colouring"), false, 4},
  };
  for (Shape shape : kUpright)
    for (const Mirrored& m : kinds) {
      SCOPED_TRACE(std::string(m.kind.name) + " at " + describe(shape));
      driver.engine().setScreenSize(shape.width, shape.height);
      std::map<std::string, ScreenRect> rects[2];
      for (int i = 0; i < 2; ++i) {
        driver.engine().provide<profile::TextLanguage>(languages[i]);
        const Edition edition = i == 1 && !m.kind.entry ? Edition::Arabic : Edition::English;
        ASSERT_TRUE(show(m.kind, sceneOf(m.kind, edition)));
        for (const tools::Tappable& t : tools::tappables(driver.engine()))
          if (m.everyTappable || t.purpose == std::string_view("control") || t.purpose == std::string_view("swatch"))
            rects[i][t.object->fileId] = t.rect;
      }
      if (!m.kind.grownUpsCorner) {
        ASSERT_TRUE(rects[0].count("back") && rects[1].count("back"));
        EXPECT_LT(middleX(rects[0]["back"]), shape.width / 2.0f);
        EXPECT_GT(middleX(rects[1]["back"]), shape.width / 2.0f);
      }
      int compared = 0;
      for (const auto& [id, rect] : rects[0]) {
        if (id == "back" || id == "home" || !rects[1].count(id)) continue;
        EXPECT_NEAR(middleX(rects[1][id]), shape.width - middleX(rect), 2.0f) << id;
        ++compared;
      }
      EXPECT_GE(compared, m.atLeast);
    }
}

}  // namespace
}  // namespace playtree::testing
