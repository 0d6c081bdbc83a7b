#pragma once
// A test-only component for scenes that navigate: a button operation that asks for the default
// advert and then loads its scene, as the game's next-level buttons do.
#include <string>

#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"
#include "engine/reflect/type_registry.h"

namespace playtree::testing {

class AdvertThenLoad : public Component {
 public:
  std::string scene;
  void go();
  static TypeInfo describe();
};

void addServiceTestTypes(TypeRegistry& registry);

}  // namespace playtree::testing
