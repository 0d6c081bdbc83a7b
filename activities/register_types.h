#pragma once
// Makes the activities' component types known to the engine.
#include "engine/reflect/type_registry.h"

namespace playtree::activities {
void registerActivityTypes(TypeRegistry& registry);
}  // namespace playtree::activities
