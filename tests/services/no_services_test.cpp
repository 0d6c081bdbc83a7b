// An engine without advert or analytics services (a plain harness): the service components skip,
// and write nothing to the trace.
#include <gtest/gtest.h>

#include "services/ads.h"
#include "tests/services/served.h"

namespace playtree::testing {
namespace {

TEST(NoServices, TheComponentsDoNothingAndLogNothing) {
  for (const char* scene : {"Interstitial", "Analytics"}) {
    Harness h(kAdvertPack);
    ASSERT_TRUE(h.open(scene));
    h.frames(3);
    if (h.find("ShowAdvert")) tap(h, "ShowAdvert");
    services::ADS::showAd(h.engine());
    h.frames(3);
    for (const char* event : {"advert", "analytics", "log"})
      EXPECT_TRUE(h.events(event).empty()) << scene << ": " << event;
    EXPECT_TRUE(h.engine().overlays().empty()) << scene;
  }
}

}  // namespace
}  // namespace playtree::testing
