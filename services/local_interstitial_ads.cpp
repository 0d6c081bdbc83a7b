/*
 * Keeps a record of each interstitial: the game time its load completes and whether it has been
 * shown. Nothing runs in between; isLoaded() only compares that time with the world's clock.
 * initialise() has to come before load(), because load() fixes the time from what is known at that
 * moment.
 */
#include "services/local_interstitial_ads.h"

#include <limits>
#include <utility>

#include "engine/runtime/content_warning.h"
#include "engine/runtime/world.h"

namespace playtree::services {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr Color kWarmOrange{1.0f, 0.62f, 0.2f, 1.0f};

}  // namespace

LocalInterstitialAds::LocalInterstitialAds(World& world, AdvertMode mode)
    : world_(world), delay_(advertDelay(mode)), card_(world, kWarmOrange) {}

void LocalInterstitialAds::initialise(const std::string& appId) {
  traceAdvert(world_, "interstitial", "initialise");
  if (appId.empty())
    world_.log().warningOnce(
        problemIn(world_, "interstitial adverts: no application id (appID) given; no advert will load"));
  // A later call with an empty id does not undo an earlier good one.
  initialised_ = initialised_ || !appId.empty();
}

InterstitialHandle LocalInterstitialAds::createInterstitial(const std::string& unitId) {
  // The size after the push is the new index plus one, so the first handle has id 1.
  ads_.push_back({unitId, kNever});
  return {static_cast<std::uint32_t>(ads_.size())};
}

void LocalInterstitialAds::load(InterstitialHandle ad, const AdRequest&) {
  Interstitial* found = find(ad);
  if (!found) return;
  traceAdvert(world_, "interstitial", "load");
  if (found->unitId.empty())
    world_.log().warningOnce(
        problemIn(world_, "interstitial adverts: no advert unit (FullScreenID) given; it will not load"));
  bool canLoad = initialised_ && !found->unitId.empty();
  found->loadsAt = canLoad ? world_.time().elapsed() + delay_ : kNever;
  // Loading a used-up advert again makes it showable once more, after a new delay.
  found->shown = false;
}

bool LocalInterstitialAds::isLoaded(InterstitialHandle ad) const {
  const Interstitial* found = find(ad);
  return found && !found->shown && world_.time().elapsed() >= found->loadsAt;
}

void LocalInterstitialAds::show(InterstitialHandle ad) {
  if (!isLoaded(ad)) return;
  find(ad)->shown = true;
  traceAdvert(world_, "interstitial", "show");
  card_.open();
}

LocalInterstitialAds::Interstitial* LocalInterstitialAds::find(InterstitialHandle ad) {
  return const_cast<Interstitial*>(std::as_const(*this).find(ad));
}

// The pointer is into the vector, so use it before the next createInterstitial(), which may move
// the entries.
const LocalInterstitialAds::Interstitial* LocalInterstitialAds::find(InterstitialHandle ad) const {
  return ad && ad.id <= ads_.size() ? &ads_[ad.id - 1] : nullptr;
}

}  // namespace playtree::services
