#pragma once
// The second advert service the game ships: nothing goes over a network. Its default advert is
// ready once the `--adverts` delay of game time has passed since the service started; shown, it
// puts an advert card over the game until the player taps it, and the next one is ready the same
// delay after that show. Made for one world; destroy it before that world.
#include "services/advert_card.h"
#include "services/advert_services.h"
#include "services/local_adverts.h"

namespace playtree::services {

class LocalDefaultAds : public DefaultAdService {
 public:
  LocalDefaultAds(World& world, AdvertMode mode);

  bool isReady() const override;  // never while its card is up
  void show() override;
  const AdvertCard& card() const { return card_; }

 private:
  World& world_;
  double delay_;
  double readyAt_;  // game time
  AdvertCard card_;
};

}  // namespace playtree::services
