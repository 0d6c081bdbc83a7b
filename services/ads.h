#pragma once
// The second advert service's entry point, as the navigation buttons call it.
namespace playtree {
class World;
}

namespace playtree::services {

class ADS {
 public:
  // Shows the default advert when the service reports one ready; otherwise does nothing.
  static void showAd(World& world);
};

}  // namespace playtree::services
