/*
 * Looks the advert service up at each use and keeps only the handle between calls: onStart loads
 * the interstitial, and showAd later asks about that same handle.
 */
#include "services/interstitial_ad_host.h"

#include "engine/runtime/world.h"

namespace playtree::services {

void InterstitialAdHost::onStart() {
  InterstitialAdService* ads = world().service<InterstitialAdService>();
  if (!ads) return;
  ads->initialise(appID);
  // Initialising comes first: LocalInterstitialAds decides inside load whether an application id
  // was given, and a load made before that would never become ready.
  loadFullAd(*ads);
}

void InterstitialAdHost::loadFullAd(InterstitialAdService& ads) {
  full = ads.createInterstitial(FullScreenID);
  adrequest = ads.buildRequest();
  ads.load(full, adrequest);
}

// No retry and no waiting: an advert that has not loaded yet is simply not shown.
void InterstitialAdHost::showAd() {
  InterstitialAdService* ads = world().service<InterstitialAdService>();
  if (ads && full && ads->isLoaded(full)) ads->show(full);
}

TypeInfo InterstitialAdHost::describe() {
  return TypeBuilder<InterstitialAdHost>("InterstitialAdHost")
      .field("appID", &InterstitialAdHost::appID)
      .field("FullScreenID", &InterstitialAdHost::FullScreenID)
      .operation("showAd", &InterstitialAdHost::showAd)
      .build();
}

}  // namespace playtree::services
