#include "services/local_providers.h"

#include "engine/runtime/engine.h"

namespace playtree::services {

LocalProviders::LocalProviders(Engine& engine, AdvertMode adverts, DependencyStatus checkFinds)
    : interstitial_(engine, adverts), defaultAds_(engine, adverts), analytics_(engine, checkFinds) {
  engine.provide<InterstitialAdService>(interstitial_);
  engine.provide<DefaultAdService>(defaultAds_);
  engine.provide<AnalyticsService>(analytics_);
}

}  // namespace playtree::services
