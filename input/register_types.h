#pragma once
// The input and layout component types: the dispatcher, platform queries, the sprite button and
// screen-relative layout.
#include "engine/reflect/type_registry.h"

namespace playtree::input {
void registerInputTypes(TypeRegistry& registry);
}  // namespace playtree::input
