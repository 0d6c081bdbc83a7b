/*
 * Builds a type that carries only the given class name, without fields or operations.
 */
#include "navigation/inert_behaviour.h"

#include <string>

namespace playtree::navigation {

TypeInfo InertBehaviour::describe(std::string_view className) {
  return TypeBuilder<InertBehaviour>{std::string(className)}.build();
}

}  // namespace playtree::navigation
