#pragma once
#include "engine/reflect/type_registry.h"

namespace playtree::app {
// Every component type of the engine and the game, from each folder's one list.
void registerAllTypes(TypeRegistry& registry);
// A registry holding them all, made once (for tools and tests that read many packs).
const TypeRegistry& gameTypes();
}  // namespace playtree::app
