// InertBehaviour: a navigation class that scenes may place on an object but that offers no
// operation and does nothing.
#pragma once

#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

#include <string_view>

namespace playtree::navigation {

class InertBehaviour : public Component {
 public:
  static TypeInfo describe(std::string_view className);
};

}  // namespace playtree::navigation
