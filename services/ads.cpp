#include "services/ads.h"

#include "engine/runtime/world.h"
#include "services/advert_services.h"

namespace playtree::services {

// Returns at once either way: the calling button goes on to load its scene.
void ADS::showAd(World& world) {
  DefaultAdService* ads = world.service<DefaultAdService>();
  if (ads && ads->isReady()) ads->show();
}

}  // namespace playtree::services
