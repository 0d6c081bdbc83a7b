// The interstitial advert: initialised and loaded as its scene starts, shown by a control only if
// it has loaded by then, used up once shown; its card takes the player's next tap.
#include <gtest/gtest.h>

#include "tests/services/served.h"

namespace playtree::testing {
namespace {

using services::AdvertMode;
using Events = std::vector<std::string>;

// The run logged exactly one line, a warning naming `what`.
::testing::AssertionResult oneWarningNaming(Harness& h, const std::string& what) {
  // The count is checked before the first line is indexed, and each failure reports what was found
  // instead, so a failed expectation explains itself.
  const auto logs = h.events("log");
  if (logs.size() != 1) return ::testing::AssertionFailure() << logs.size() << " log lines";
  if (logs[0]["level"] != "warning") return ::testing::AssertionFailure() << "a " << logs[0]["level"] << " line";
  const std::string text = logs[0]["text"];
  if (text.find(what) == std::string::npos) return ::testing::AssertionFailure() << "\"" << text << "\"";
  return ::testing::AssertionSuccess();
}

// Opening the scene alone must trace nothing; both events belong to frame 1, in this order.
TEST(Interstitial, TheSceneInitialisesTheServiceAndLoadsOneInterstitialBeforeItsFirstFrame) {
  Served s(AdvertMode::Slow);
  ASSERT_TRUE(s.h.open("Interstitial"));
  EXPECT_TRUE(advertEvents(s.h.trace()).empty());
  s.h.frame();
  EXPECT_EQ(advertEvents(s.h.trace()), (Events{"interstitial initialise", "interstitial load"}));
  for (const auto& e : s.h.events("advert")) EXPECT_EQ(e["frame"], 1);
}

// Every case gets its own services and scene, so an advert loaded or shown in one cannot affect
// the next. Initialise and load are expected even where no show follows.
TEST(Interstitial, AControlShowsItOnlyOnceItHasLoaded) {
  for (const ReadyCase& c : kReadyCases) {
    Served s(c.adverts);
    ASSERT_TRUE(s.h.open("Interstitial"));
    runUntil(s.h, c.tapAfter);
    tap(s.h, "ShowAdvert");
    Events expected{"interstitial initialise", "interstitial load"};
    if (c.shown) expected.push_back("interstitial show");
    EXPECT_EQ(advertEvents(s.h.trace()), expected) << c.what;
    EXPECT_EQ(s.services.interstitial().card().isOpen(), c.shown) << c.what;
  }
}

// The early tap is dropped, not queued: five seconds later there is still no show and no card. The
// last tap then succeeds without another load, which proves the advert was ready and only the
// request was missing.
TEST(Interstitial, AShowAskedBeforeTheLoadCompletedIsNotMadeUpLater) {
  Served s(AdvertMode::Slow);
  ASSERT_TRUE(s.h.open("Interstitial"));
  tap(s.h, "ShowAdvert");
  runUntil(s.h, 5);
  EXPECT_EQ(advertEvents(s.h.trace()), (Events{"interstitial initialise", "interstitial load"}));
  EXPECT_FALSE(s.services.interstitial().card().isOpen());
  // It had loaded all along: a new request shows it.
  tap(s.h, "ShowAdvert");
  EXPECT_EQ(advertEvents(s.h.trace()).back(), "interstitial show");
}

// The first tap on PlayButton closes the card and plays nothing. The second plays once, which
// shows that the button works and that the card was what held back the first.
TEST(Interstitial, TheCardTakesTheNextTapSoTheButtonUnderItIsNotPressed) {
  Served s(AdvertMode::Ready);
  ASSERT_TRUE(s.h.open("Interstitial"));
  s.h.frame();
  tap(s.h, "ShowAdvert");
  ASSERT_TRUE(s.services.interstitial().card().isOpen());
  tap(s.h, "PlayButton");
  EXPECT_FALSE(s.services.interstitial().card().isOpen());
  EXPECT_EQ(soundPlays(s.h.trace()), 0);
  tap(s.h, "PlayButton");
  EXPECT_EQ(soundPlays(s.h.trace()), 1);
}

// With the card closed, the second tap on ShowAdvert does reach its control, yet no second show is
// traced, because showing consumed the only loaded interstitial.
TEST(Interstitial, AShownInterstitialIsUsedUpUntilTheNextSceneLoadsAnother) {
  Served s(AdvertMode::Ready);
  ASSERT_TRUE(s.h.open("Interstitial"));
  s.h.frame();
  tap(s.h, "ShowAdvert");
  tap(s.h, "PlayButton");  // closes the card
  tap(s.h, "ShowAdvert");
  EXPECT_EQ(advertEvents(s.h.trace()), (Events{"interstitial initialise", "interstitial load", "interstitial show"}));
  EXPECT_FALSE(s.services.interstitial().card().isOpen());

  // Reloading the same scene starts its components again, which initialises the service and loads
  // a fresh interstitial. Two frames let that happen before the tap.
  s.h.engine().requestLoad("Interstitial");
  s.h.frames(2);
  tap(s.h, "ShowAdvert");
  EXPECT_EQ(advertEvents(s.h.trace()),
            (Events{"interstitial initialise",
                    "interstitial load",
                    "interstitial show",
                    "interstitial initialise",
                    "interstitial load",
                    "interstitial show"}));
}

// Ready mode rules out a slow load as the reason for the missing show. The load is still traced,
// so that event records the request and not its success.
TEST(Interstitial, AnAdvertWithoutItsUnitNeverLoadsAndSaysWhatIsMissing) {
  Served s(AdvertMode::Ready);
  ASSERT_TRUE(s.h.open("NoUnit"));
  s.h.frame();
  tap(s.h, "ShowAdvert");
  EXPECT_EQ(advertEvents(s.h.trace()), (Events{"interstitial initialise", "interstitial load"}));
  EXPECT_TRUE(oneWarningNaming(s.h, "FullScreenID"));
}

// The service is driven directly, without a scene. A handle is still given out and load accepts
// it, but the advert stays unloaded and the single warning names appID.
TEST(Interstitial, AServiceInitialisedWithoutAnApplicationIdLoadsNothing) {
  Served s(AdvertMode::Ready);
  auto& ads = s.services.interstitial();
  ads.initialise("");
  auto ad = ads.createInterstitial("unit");
  ads.load(ad, ads.buildRequest());
  s.h.frame();
  EXPECT_FALSE(ads.isLoaded(ad));
  EXPECT_TRUE(oneWarningNaming(s.h, "appID"));
}

TEST(Interstitial, HandlesTheServiceNeverGaveOutAreNeverLoaded) {
  Served s(AdvertMode::Ready);
  auto& ads = s.services.interstitial();
  ads.initialise("app");
  auto ad = ads.createInterstitial("unit");
  ads.load(ad, ads.buildRequest());
  // In Ready mode the load completes without a frame passing. This also ensures a real advert is
  // waiting while the wrong handles are tried.
  EXPECT_TRUE(ads.isLoaded(ad));
  // One handle is default-constructed, the other lies one past the only id given out.
  for (services::InterstitialHandle other : {services::InterstitialHandle{}, services::InterstitialHandle{ad.id + 1}}) {
    EXPECT_FALSE(ads.isLoaded(other));
    ads.show(other);
    ads.load(other, ads.buildRequest());
  }
  // The genuine interstitial is still loaded here, so an open card would mean that a wrong handle
  // had been taken for it.
  EXPECT_FALSE(ads.card().isOpen());
}

}  // namespace
}  // namespace playtree::testing
