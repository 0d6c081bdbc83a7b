/*
 * Gates a single advert card by game time: a show goes through only with the card closed and the
 * ready time passed, then sets the next ready time.
 */
#include "services/local_default_ads.h"

#include "engine/runtime/world.h"

namespace playtree::services {
namespace {

constexpr Color kSkyBlue{0.3f, 0.65f, 0.95f, 1.0f};

}  // namespace

// delay_ is declared before readyAt_, so it already has its value here.
LocalDefaultAds::LocalDefaultAds(World& world, AdvertMode mode)
    : world_(world), delay_(advertDelay(mode)), readyAt_(world.time().elapsed() + delay_), card_(world, kSkyBlue) {}

bool LocalDefaultAds::isReady() const { return !card_.isOpen() && world_.time().elapsed() >= readyAt_; }

void LocalDefaultAds::show() {
  if (!isReady()) return;
  traceAdvert(world_, "default", "show");
  card_.open();
  readyAt_ = world_.time().elapsed() + delay_;
}

}  // namespace playtree::services
