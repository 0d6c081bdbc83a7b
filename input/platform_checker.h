#pragma once
// Which platform the game runs as, answered from the world's platform (so --platform android
// drives the phone behaviour on a desktop). The dispatcher picks touch or mouse input with it.
#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

namespace playtree {
class World;
}

namespace playtree::input {

class PlatformChecker : public Component {
 public:
  static bool IsAndroid(const World& world);
  static bool IsIOS(const World& world);
  static bool IsWindows(const World& world);
  static bool IsWindowsEditor(const World& world);
  static TypeInfo describe();
};

}  // namespace playtree::input
