#pragma once
// Which scene a control opens, from the navigation tables: the scene text of an operation of a
// route class, or of a keyed class's row for an object name.
#include <optional>
#include <string>
#include <string_view>

namespace playtree::tools {

enum class TargetKind {
  NotNavigation,  // the operation is no navigation operation
  Scene,          // it opens `scene`
  NoKey,          // a keyed class's operation on an object whose name is no key of its table
};

struct Target {
  TargetKind kind = TargetKind::NotNavigation;
  std::string scene;
};

Target sceneOpenedBy(std::string_view className, std::string_view operation, std::string_view objectName);
// True when the class selects scenes by its object's name.
bool isKeyedClass(std::string_view className);
bool hasKey(std::string_view className, std::string_view key);

}  // namespace playtree::tools
