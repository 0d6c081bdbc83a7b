#include "services/local_default_ads.h"

#include "engine/runtime/engine.h"

namespace playtree::services {
namespace {

constexpr Color kSkyBlue{0.3f, 0.65f, 0.95f, 1.0f};

}  // namespace

LocalDefaultAds::LocalDefaultAds(Engine& engine, AdvertMode mode)
    : engine_(engine), delay_(advertDelay(mode)), readyAt_(engine.time().elapsed() + delay_), card_(kSkyBlue) {
  engine_.addOverlay(card_);
}

LocalDefaultAds::~LocalDefaultAds() { engine_.removeOverlay(card_); }

bool LocalDefaultAds::isReady() const { return !card_.isOpen() && engine_.time().elapsed() >= readyAt_; }

void LocalDefaultAds::show() {
  if (!isReady()) return;
  traceAdvert(engine_, "default", "show");
  card_.open();
  readyAt_ = engine_.time().elapsed() + delay_;
}

}  // namespace playtree::services
