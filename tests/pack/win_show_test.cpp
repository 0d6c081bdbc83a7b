// What a finished level shows and plays, drawn as the screenshot draws it (the window's renderer,
// in software): the celebration moves across much of the screen for its first 1.5 s, every
// quarter second of it; nothing is drawn over the back and next controls; consecutive levels
// cheer differently; each category's last level ends with the finale and pulses its back
// control; and a finished duck shows no rim of its silhouettes round its parts.
// PLAYTREE_SHOTS=<folder> keeps every frame looked at as PNG files there.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "activities/celebration.h"
#include "engine/components/sprite_renderer.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/text_rasterizer.h"
#include "navigation/catalogue.h"
#include "session/game_types.h"
#include "tests/support/drawn_area.h"
#include "tools/playtest/pointer_driver.h"
#include "tools/playtest/solver.h"

namespace playtree::testing {
namespace {

const std::string kPack = PLAYTREE_PACK_DIR;
constexpr int kWidth = 1280, kHeight = 720;
constexpr int kQuarterSecond = 15;  // frames at 60 a second
constexpr int kQuarters = 6;        // the first 1.5 s
constexpr int kChannelSlack = 8;    // a pixel changed: a channel moved more than this

using Pixels = std::vector<std::uint32_t>;

// The engine's scene drawn by its own renderer onto a software surface, as the screenshot does.
class Canvas {
 public:
  explicit Canvas(Engine& engine)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32)),
        target_(SDL_CreateSoftwareRenderer(surface_)),
        renderer_(std::make_unique<SceneRenderer>(target_, engine, makeTextRasterizer(engine))) {}
  ~Canvas() {
    renderer_.reset();
    SDL_DestroyRenderer(target_);
    SDL_FreeSurface(surface_);
  }
  Pixels draw(const std::string& keepAs) {
    renderer_->draw();
    const auto* first = static_cast<const std::uint32_t*>(surface_->pixels);
    if (const char* folder = std::getenv("PLAYTREE_SHOTS"))
      IMG_SavePNG(surface_, (std::string(folder) + "/" + keepAs + ".png").c_str());
    return Pixels(first, first + kWidth * kHeight);
  }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* target_;
  std::unique_ptr<SceneRenderer> renderer_;
};

bool differs(std::uint32_t a, std::uint32_t b) {
  for (int shift = 0; shift < 32; shift += 8)
    if (std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)) > kChannelSlack) return true;
  return false;
}

double changedShare(const Pixels& a, const Pixels& b) {
  std::size_t changed = 0;
  for (std::size_t i = 0; i < a.size(); ++i) changed += differs(a[i], b[i]) ? 1 : 0;
  return double(changed) / double(a.size());
}

const navigation::CatalogueScene& englishLevel(int category, int level) {
  for (const auto& s : navigation::catalogue())
    if (s.edition == navigation::Edition::English && s.category == category && s.level == level) return s;
  throw std::runtime_error("no English level " + std::to_string(level) + " in category " + std::to_string(category));
}

int lastLevel(int category) {
  int last = 0;
  for (const auto& s : navigation::catalogue())
    if (s.edition == navigation::Edition::English && s.category == category) last = std::max(last, s.level);
  return last;
}

activities::Celebration* celebrationOf(Engine& engine) {
  activities::Celebration* found = nullptr;
  engine.forEachActive<activities::Celebration>([&](activities::Celebration& c) { found = &c; });
  return found;
}

// The names of objects drawn at or above a corner control's order that overlap it.
std::vector<std::string> coveringControls(Engine& engine) {
  std::vector<std::string> covering;
  for (const char* name : {"Back", "Next"}) {
    const Object* control = nullptr;
    engine.forEachInSceneOrder([&](Object& o) {
      if (o.name == name && o.parent().get() == nullptr) control = &o;
    });
    if (!control) continue;
    const auto area = drawnArea(engine, *control);
    const int order = control->get<SpriteRenderer>()->order;
    engine.forEachInSceneOrder([&](Object& o) {
      const auto* sprite = o.get<SpriteRenderer>();
      if (&o == control || !sprite || !o.activeInHierarchy() || sprite->order < order) return;
      const auto drawn = drawnArea(engine, o);
      if (area && drawn && drawn->overlaps(*area) && drawn->right > drawn->left)
        covering.push_back(o.name + " over " + name);
    });
  }
  return covering;
}

struct Motion {
  double overall = 0;    // pixels changed in any frame since the win, of the screen
  double leastStep = 1;  // the least changed between frames a quarter second apart
  std::vector<std::string> covering;
};

// Plays the level to its end, then looks at the first 1.5 s of its celebration.
Motion playAndWatch(const navigation::CatalogueScene& level, const std::string& name) {
  tools::PointerDriver driver{app::gameTypes(), kPack};
  const std::string path(level.path);
  const tools::LevelResult result = tools::solveLevel(driver, path);
  EXPECT_TRUE(result.solved) << path << ": " << result.problem;
  Canvas canvas(driver.engine());
  const Pixels first = canvas.draw(name + "-0");
  std::vector<bool> changed(first.size(), false);
  Pixels previous = first;
  Motion motion;
  for (int q = 1; q <= kQuarters; ++q) {
    driver.frames(kQuarterSecond);
    const Pixels now = canvas.draw(name + "-" + std::to_string(q));
    motion.leastStep = std::min(motion.leastStep, changedShare(previous, now));
    for (std::size_t i = 0; i < now.size(); ++i)
      if (differs(first[i], now[i])) changed[i] = true;
    previous = now;
    for (const std::string& c : coveringControls(driver.engine())) motion.covering.push_back(c);
  }
  motion.overall = double(std::count(changed.begin(), changed.end(), true)) / double(changed.size());
  return motion;
}

TEST(WinShow, EveryActivityCelebratesWithMotionAcrossTheScreen) {
  struct Case {
    const char* what;
    int category, level;
  };
  const Case cases[] = {
      {"picture puzzle", 1, 2}, {"stickers", 2, 3}, {"vehicle puzzle", 3, 1}, {"duck", 3, 6}, {"colouring", 4, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Motion m = playAndWatch(englishLevel(c.category, c.level), c.what);
    std::printf("%s: %.1f%% of the screen changed over 1.5 s, at least %.1f%% each quarter second\n",
                c.what,
                m.overall * 100,
                m.leastStep * 100);
    EXPECT_GE(m.overall, 0.20);
    EXPECT_GE(m.leastStep, 0.02);
    EXPECT_EQ(m.covering, std::vector<std::string>{});
  }
}

TEST(WinShow, ConsecutiveLevelsCheerDifferently) {
  tools::PointerDriver driver{app::gameTypes(), kPack};
  for (int category = 1; category <= 4; ++category) {
    std::string previous;
    for (int level = 1; level < lastLevel(category); ++level) {
      const std::string path(englishLevel(category, level).path);
      ASSERT_TRUE(driver.open(path)) << path;
      const activities::Celebration* c = celebrationOf(driver.engine());
      ASSERT_NE(c, nullptr) << path;
      EXPECT_FALSE(c->winSound.empty()) << path;
      EXPECT_NE(c->winSound.path, previous) << path << " cheers as the level before it";
      EXPECT_NE(c->winSound.path, "sounds/finale.wav") << path;
      previous = c->winSound.path;
    }
  }
}

TEST(WinShow, TheLastLevelOfEachCategoryEndsWithTheFinaleAndAWayBack) {
  for (int category = 1; category <= 4; ++category) {
    const auto& level = englishLevel(category, lastLevel(category));
    const std::string path(level.path);
    SCOPED_TRACE(path);
    tools::PointerDriver driver{app::gameTypes(), kPack};
    ASSERT_TRUE(driver.open(path));
    const activities::Celebration* c = celebrationOf(driver.engine());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->winSound.path, "sounds/finale.wav");
    const tools::LevelResult result = tools::solveLevel(driver, path);
    ASSERT_TRUE(result.solved) << result.problem;
    Object* back = nullptr;
    driver.engine().forEachInSceneOrder([&](Object& o) {
      if (o.name == "Back" && !o.parent()) back = &o;
      EXPECT_NE(o.name, "Next") << "the last level has no next level";
      if (o.name == "Prize") {
        EXPECT_NE(o.get<SpriteRenderer>()->sprite.path.find("trophy"), std::string::npos);
      }
    });
    ASSERT_NE(back, nullptr);
    // The way back pulses: a halo behind the back control grows and keeps changing size.
    ASSERT_EQ(back->children().size(), 1u);
    Object* halo = back->children().front().get();
    const float before = halo->localScale().x;
    driver.frames(10);
    EXPECT_GT(halo->localScale().x, 0);
    EXPECT_NE(halo->localScale().x, before);
    Canvas canvas(driver.engine());
    canvas.draw("finale-" + std::to_string(category));
    // And it still leads back.
    driver.takeLoad();
    const auto at = driver.screenPoint(*back);
    ASSERT_TRUE(at);
    driver.frames(30);
    driver.tap(*at);
    driver.frames(3);
    const auto loaded = driver.takeLoad();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->find("Level"), std::string::npos) << *loaded;
  }
}

// Where the finished duck's parts lie over their silhouettes, hiding the silhouettes changes
// nothing one can see: no dark rim shows round a placed part.
TEST(WinShow, AFinishedDuckShowsNoRimOfItsSilhouettes) {
  tools::PointerDriver driver{app::gameTypes(), kPack};
  const std::string path(englishLevel(3, 6).path);
  const tools::LevelResult result = tools::solveLevel(driver, path);
  ASSERT_TRUE(result.solved) << result.problem;
  driver.frames(240);  // the celebration over but for the pulses, which stand still between draws
  Canvas canvas(driver.engine());
  const Pixels shown = canvas.draw("duck-finished");
  int silhouettes = 0;
  driver.engine().forEachInSceneOrder([&](Object& o) {
    if (o.name.size() > 5 && o.name.ends_with("Black")) o.setActive(false), ++silhouettes;
  });
  ASSERT_EQ(silhouettes, 6);
  const Pixels hidden = canvas.draw("duck-without-silhouettes");
  int rim = 0, worst = 0;
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (int shift = 0; shift < 24; shift += 8) {
      const int d = std::abs(int((shown[i] >> shift) & 255) - int((hidden[i] >> shift) & 255));
      worst = std::max(worst, d);
      if (d > 24) {
        ++rim;
        break;
      }
    }
  std::printf("finished duck: %d pixels show a silhouette, the most a channel differs is %d\n", rim, worst);
  EXPECT_EQ(rim, 0);
}

}  // namespace
}  // namespace playtree::testing
