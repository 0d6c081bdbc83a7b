/*
 * Builds the three services as members, then provides each to the world under its interface type,
 * the type by which components ask for it.
 */
#include "services/local_providers.h"

#include "engine/runtime/world.h"

namespace playtree::services {

LocalProviders::LocalProviders(World& world, AdvertMode adverts, DependencyStatus checkFinds)
    : interstitial_(world, adverts), defaultAds_(world, adverts), analytics_(world, checkFinds) {
  world.provide<InterstitialAdService>(interstitial_);
  world.provide<DefaultAdService>(defaultAds_);
  world.provide<AnalyticsService>(analytics_);
}

}  // namespace playtree::services
