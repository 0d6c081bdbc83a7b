// The playtree runner with its shipped local services: `--adverts` decides when the interstitial
// is ready, the card takes the next tap, and analytics is switched on.
#include <gtest/gtest.h>

#include <unistd.h>
#include <array>
#include <filesystem>

#include <SDL.h>
#include <SDL_image.h>

#include "tests/services/served.h"

namespace playtree::testing {
namespace {

using Events = std::vector<std::string>;

std::vector<std::string> withAdverts(const char* scene, const char* adverts, int frames) {
  std::vector<std::string> args{
      "--content", kAdvertPack.string(), "--scene", scene, "--frames", std::to_string(frames)};
  if (adverts) args.insert(args.end(), {"--adverts", adverts});
  return args;
}

long frameOf(const std::vector<nlohmann::json>& trace,
             const std::string& event,
             const std::string& key,
             const std::string& value) {
  for (const auto& e : select(trace, event))
    if (e.value(key, "") == value) return e["frame"];
  return -1;
}

struct RunCase {
  const char* what;
  const char* adverts;  // nullptr: the default
  const char* script;
  long shownAt;  // -1: never
};

const RunCase kRunCases[] = {
    {"ready: shown at once", "ready", "3 tap ShowAdvert\n", 4},
    {"none by default: never, not even after two seconds", nullptr, "150 tap ShowAdvert\n", -1},
    {"slow: asked early, never made up", "slow", "3 tap ShowAdvert\n", -1},
    {"slow: shown after two seconds", "slow", "150 tap ShowAdvert\n", 151},
    {"none: never", "none", "150 tap ShowAdvert\n", -1},
};

TEST(Runner, TheAdvertsOptionDecidesWhenTheInterstitialCanBeShown) {
  for (const RunCase& c : kRunCases) {
    RunResult run = runHeadless(withAdverts("Interstitial", c.adverts, 200), c.script);
    ASSERT_EQ(run.status, 0) << c.what;
    Events expected{"interstitial initialise", "interstitial load"};
    if (c.shownAt > 0) expected.push_back("interstitial show");
    EXPECT_EQ(advertEvents(run.trace), expected) << c.what;
    EXPECT_EQ(frameOf(run.trace, "advert", "action", "show"), c.shownAt) << c.what;
  }
}

TEST(Runner, TheCardTakesTheTapMeantForTheButtonUnderIt) {
  RunResult run =
      runHeadless(withAdverts("Interstitial", "ready", 12), "3 tap ShowAdvert\n6 tap PlayButton\n9 tap PlayButton\n");
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(frameOf(run.trace, "advert", "action", "show"), 4);
  auto sounds = select(run.trace, "sound");
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0]["frame"], 10);
}

TEST(Runner, AnalyticsIsCheckedThenSwitchedOn) {
  RunResult run = runHeadless(withAdverts("Analytics", nullptr, 4));
  ASSERT_EQ(run.status, 0);
  auto events = select(run.trace, "analytics");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["action"], "check");
  EXPECT_EQ(events[0]["frame"], 1);
  EXPECT_EQ(events[1]["action"], "enabled");
  EXPECT_EQ(events[1]["frame"], 2);
}

// The screenshot draws the open card over the game: the panel's colour in the middle, the close
// button's white disc in its corner, the dimmed game at the very edge.
TEST(Runner, TheOpenCardIsDrawnOverTheGame) {
  std::filesystem::path shot =
      std::filesystem::temp_directory_path() / ("playtree-card-" + std::to_string(::getpid()) + ".png");
  auto args = withAdverts("Interstitial", "ready", 6);
  args.insert(args.end(), {"--size", "400x300", "--screenshot", shot.string()});
  ASSERT_EQ(runHeadless(args, "3 tap ShowAdvert\n").status, 0);
  SDL_Surface* loaded = IMG_Load(shot.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(image, nullptr);
  auto pixel = [&](int x, int y) {
    const auto* row = static_cast<const Uint8*>(image->pixels) + y * image->pitch;
    return std::array<int, 3>{row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
  };
  auto middle = pixel(200, 150), edge = pixel(2, 2);
  EXPECT_GT(middle[0], 200);                        // warm: strong red
  EXPECT_GT(middle[0], middle[2] + 60);             // far more red than blue
  EXPECT_LT(edge[0] + edge[1] + edge[2], 3 * 120);  // the game, dimmed
  // The close disc sits in the panel's top-right corner (a margin of 8% and a radius of 7% of the
  // shorter side): white between the cross's arms.
  const double unit = 300, margin = 0.08 * unit, radius = 0.07 * unit;
  const double discX = 400 - margin - 1.5 * radius, discY = margin + 1.5 * radius;
  auto disc = pixel(static_cast<int>(discX - 0.75 * radius), static_cast<int>(discY));
  EXPECT_GT(disc[0] + disc[1] + disc[2], 3 * 240);
  SDL_FreeSurface(image);
  std::filesystem::remove(shot);
}

}  // namespace
}  // namespace playtree::testing
