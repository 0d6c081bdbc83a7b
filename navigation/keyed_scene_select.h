// KeyedSceneSelect: the one implementation behind every name-keyed navigation class (the play
// button check, the category menus, the level-select tiles). Its operation reads the name of the
// object it is attached to and opens the scene its class's table gives for exactly that name.
#pragma once

#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"
#include "navigation/route_tables.h"

#include <string_view>
#include <unordered_map>

namespace playtree::navigation {

class KeyedSceneSelect : public Component {
 public:
  static TypeInfo describe(const KeyedClass& keyedClass);

  // Object name to scene, built once per class. Lookups compare whole texts: the map's key
  // equality is exact string equality, so a hash match alone never opens anything.
  using Table = std::unordered_map<std::string_view, std::string_view>;

 private:
  void select(const Table& table);
};

}  // namespace playtree::navigation
