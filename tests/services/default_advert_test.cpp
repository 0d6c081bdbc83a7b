// The second advert service through ADS::showAd: an advert only when the service has one ready,
// the caller's scene load in every case, and the card over the next scene until it is tapped.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "services/ads.h"
#include "tests/services/served.h"

namespace playtree::testing {
namespace {

using services::AdvertMode;
using Events = std::vector<std::string>;

// Two levels whose next buttons ask for an advert first, as the game's next-level buttons do.
const std::map<std::string, std::string> kLevels{
    {"scenes/Level01.json", R"({"objects": [
      {"id": "cam", "name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "size": 5}]},
      {"id": "next", "name": "Next", "position": [4, -3, 0], "components": [
        {"type": "Collider2D", "shape": "box", "size": [2, 2]},
        {"type": "AdvertThenLoad", "scene": "Level02"},
        {"type": "Control", "onClick": [{"component": "AdvertThenLoad", "operation": "go"}]}]}
    ]})"},
    {"scenes/Level02.json", R"({"objects": [
      {"id": "cam", "name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "size": 5}]},
      {"id": "ping", "name": "Ping", "position": [4, -3, 0], "components": [
        {"type": "Collider2D", "shape": "box", "size": [2, 2]},
        {"type": "AudioPlayer"},
        {"type": "Control", "onClick": [{"component": "AudioPlayer", "operation": "play"}]}]}
    ]})"},
};

// Level01's Next tapped after `tapAfter` seconds of game time; `adverts` none: no advert service.
void expectTheNextSceneOpens(const char* what, std::optional<AdvertMode> adverts, double tapAfter, bool shown) {
  TempContent levels(kLevels);
  Harness h(levels.root(), Platform::Linux, 1280, 720, 1, addServiceTestTypes);
  std::optional<services::LocalProviders> served;
  if (adverts) served.emplace(h.engine(), *adverts);
  ASSERT_TRUE(h.open("Level01"));
  runUntil(h, tapAfter);
  tap(h, "Next");
  EXPECT_EQ(h.engine().scenePath(), "Level02") << what;
  EXPECT_EQ(advertEvents(h.trace()), shown ? Events{"default show"} : Events{}) << what;
  if (served) {
    EXPECT_EQ(served->defaultAds().card().isOpen(), shown) << what;
  }
}

TEST(DefaultAdvert, TheNextSceneOpensWhetherOrNotAnAdvertWasShown) {
  for (const ReadyCase& c : kReadyCases) expectTheNextSceneOpens(c.what, c.adverts, c.tapAfter, c.shown);
  expectTheNextSceneOpens("no advert service", std::nullopt, 0, false);
}

TEST(DefaultAdvert, TheCardOverTheNextSceneTakesTheFirstTapThere) {
  TempContent levels(kLevels);
  Harness h(levels.root(), Platform::Linux, 1280, 720, 1, addServiceTestTypes);
  services::LocalProviders served(h.engine(), AdvertMode::Ready);
  ASSERT_TRUE(h.open("Level01"));
  tap(h, "Next");
  ASSERT_EQ(h.engine().scenePath(), "Level02");
  tap(h, "Ping");
  EXPECT_FALSE(served.defaultAds().card().isOpen());
  EXPECT_EQ(soundPlays(h.trace()), 0);
  tap(h, "Ping");
  EXPECT_EQ(soundPlays(h.trace()), 1);
}

// After a show the service gets its next advert ready after the same delay again.
struct AgainCase {
  const char* what;
  AdvertMode adverts;
  double secondCallAfter;  // seconds of game time after the first show
  bool shownAgain;
};

const AgainCase kAgainCases[] = {
    {"ready: again at once", AdvertMode::Ready, 0, true},
    {"slow: not within two seconds", AdvertMode::Slow, 1.5, false},
    {"slow: again after two seconds", AdvertMode::Slow, 2.5, true},
};

TEST(DefaultAdvert, TheNextAdvertIsReadyTheSameDelayAfterAShow) {
  for (const AgainCase& c : kAgainCases) {
    Served s(c.adverts);
    ASSERT_TRUE(s.h.open("Interstitial"));
    runUntil(s.h, 2.5);
    services::ADS::showAd(s.h.engine());
    ASSERT_TRUE(s.services.defaultAds().card().isOpen()) << c.what;
    services::ADS::showAd(s.h.engine());  // the card is up: nothing more
    tap(s.h, "PlayButton");               // closes the card
    runUntil(s.h, 2.5 + c.secondCallAfter);
    services::ADS::showAd(s.h.engine());
    Events events = advertEvents(s.h.trace());
    EXPECT_EQ(std::count(events.begin(), events.end(), "default show"), c.shownAgain ? 2 : 1) << c.what;
  }
}

}  // namespace
}  // namespace playtree::testing
