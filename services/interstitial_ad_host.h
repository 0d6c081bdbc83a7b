#pragma once
// Starts the interstitial-advert service for a scene: before the first frame it initialises the
// service with `appID` and loads one interstitial of the unit `FullScreenID`; `showAd`, for a
// scene control to invoke, shows it if it has loaded by then. Without a provided service it does
// nothing.
#include <string>

#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"
#include "services/advert_services.h"

namespace playtree::services {

class InterstitialAdHost : public Component {
 public:
  // Run-time handles, set by loadFullAd: not scene settings.
  InterstitialHandle full;
  AdRequest adrequest;
  std::string appID;
  std::string FullScreenID;

  void onStart() override;
  void showAd();
  static TypeInfo describe();

 private:
  void loadFullAd(InterstitialAdService& ads);
};

}  // namespace playtree::services
