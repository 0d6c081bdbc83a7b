#pragma once
// The interstitial service the game ships: nothing goes over a network. A load completes after
// the `--adverts` delay of game time; a shown interstitial puts an advert card over the game
// until the player taps it, and is used up. A service initialised without an application id, or
// an interstitial without an advert unit, never loads (with a warning naming what is missing).
// Made for one world; destroy it before that world.
#include <string>
#include <vector>

#include "services/advert_card.h"
#include "services/advert_services.h"
#include "services/local_adverts.h"

namespace playtree::services {

class LocalInterstitialAds : public InterstitialAdService {
 public:
  LocalInterstitialAds(World& world, AdvertMode mode);

  void initialise(const std::string& appId) override;
  InterstitialHandle createInterstitial(const std::string& unitId) override;
  AdRequest buildRequest() override { return {}; }
  void load(InterstitialHandle ad, const AdRequest& request) override;
  bool isLoaded(InterstitialHandle ad) const override;
  void show(InterstitialHandle ad) override;
  const AdvertCard& card() const { return card_; }

 private:
  struct Interstitial {
    std::string unitId;
    double loadsAt;  // game time; infinite while no load that can complete was asked for
    bool shown = false;
  };
  Interstitial* find(InterstitialHandle ad);
  const Interstitial* find(InterstitialHandle ad) const;

  World& world_;
  double delay_;
  bool initialised_ = false;
  std::vector<Interstitial> ads_;  // handle id - 1
  AdvertCard card_;
};

}  // namespace playtree::services
