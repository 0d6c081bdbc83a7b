#pragma once
// Which platform the game runs as, answered from the engine's platform (so --platform android
// drives the phone behaviour on a desktop). The dispatcher picks touch or mouse input with it.
#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

namespace playtree {
class Engine;
}

namespace playtree::input {

class PlatformChecker : public Component {
 public:
  static bool IsAndroid(const Engine& engine);
  static bool IsIOS(const Engine& engine);
  static bool IsWindows(const Engine& engine);
  static bool IsWindowsEditor(const Engine& engine);
  static TypeInfo describe();
};

}  // namespace playtree::input
