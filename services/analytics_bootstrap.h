#pragma once
// Switches analytics collection on for a scene: before the first frame it starts the service's
// dependency check and attaches a handler that switches collection on when the check completes,
// whatever it found. Without a provided service it does nothing.
#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

namespace playtree::services {

class AnalyticsBootstrap : public Component {
 public:
  void onStart() override;
  void onFrame() override;  // gives the service its turn on the game's thread
  static TypeInfo describe();
};

}  // namespace playtree::services
