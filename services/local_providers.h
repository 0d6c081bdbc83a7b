#pragma once
// The services the game ships, all local: the interstitial and default advert services (ready at
// once, after two seconds or never, by the `--adverts` setting) and the analytics service. Made
// for one world and provided to it at once; destroy them before that world. A world without
// them (a plain test harness) has no adverts and no analytics, and the components skip.
#include "services/local_analytics.h"
#include "services/local_default_ads.h"
#include "services/local_interstitial_ads.h"

namespace playtree::services {

class LocalProviders {
 public:
  LocalProviders(World& world, AdvertMode adverts, DependencyStatus checkFinds = DependencyStatus::Available);
  LocalInterstitialAds& interstitial() { return interstitial_; }
  LocalDefaultAds& defaultAds() { return defaultAds_; }
  LocalAnalytics& analytics() { return analytics_; }

 private:
  LocalInterstitialAds interstitial_;
  LocalDefaultAds defaultAds_;
  LocalAnalytics analytics_;
};

}  // namespace playtree::services
