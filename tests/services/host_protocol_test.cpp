// What InterstitialAdHost asks of the interstitial service, in order and with which values: the
// scene's ids, the handle the service gave, and a show only when the service reports it loaded.
#include <gtest/gtest.h>

#include "services/advert_services.h"
#include "tests/services/served.h"

namespace playtree::testing {
namespace {

using Calls = std::vector<std::string>;

class RecordingInterstitials : public services::InterstitialAdService {
 public:
  bool loaded = false;
  mutable Calls calls;  // isLoaded is a query, but recorded too
  void initialise(const std::string& appId) override { calls.push_back("initialise " + appId); }
  services::InterstitialHandle createInterstitial(const std::string& unitId) override {
    calls.push_back("create " + unitId);
    return {42};
  }
  services::AdRequest buildRequest() override {
    calls.push_back("request");
    return {};
  }
  void load(services::InterstitialHandle ad, const services::AdRequest&) override {
    calls.push_back("load " + std::to_string(ad.id));
  }
  bool isLoaded(services::InterstitialHandle ad) const override {
    calls.push_back("loaded? " + std::to_string(ad.id));
    return loaded;
  }
  void show(services::InterstitialHandle ad) override { calls.push_back("show " + std::to_string(ad.id)); }
};

struct ProtocolCase {
  const char* what;
  bool loaded;
  Calls afterShowAd;
};

const ProtocolCase kCases[] = {
    {"loaded: shown", true, {"loaded? 42", "show 42"}},
    {"not loaded: nothing", false, {"loaded? 42"}},
};

TEST(InterstitialHost, InitialisesLoadsAndShowsOnlyWhatTheServiceReportsLoaded) {
  for (const ProtocolCase& c : kCases) {
    Harness h(kAdvertPack);
    RecordingInterstitials service;
    h.engine().provide<services::InterstitialAdService>(service);
    ASSERT_TRUE(h.open("Interstitial"));
    EXPECT_TRUE(service.calls.empty()) << c.what;  // nothing before the first frame
    h.frame();
    EXPECT_EQ(service.calls, (Calls{"initialise playtree-test-app", "create playtree-test-unit", "request", "load 42"}))
        << c.what;
    service.calls.clear();
    service.loaded = c.loaded;
    tap(h, "ShowAdvert");
    EXPECT_EQ(service.calls, c.afterShowAd) << c.what;
  }
}

}  // namespace
}  // namespace playtree::testing
