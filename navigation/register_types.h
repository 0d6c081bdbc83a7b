// The navigation component types: language buttons and entry moves, the play button check,
// Events, the category menus, the level-select tables, and the next-level and back buttons.
#pragma once

#include "engine/reflect/type_registry.h"

namespace playtree::navigation {

void registerNavigationTypes(TypeRegistry& registry);

}  // namespace playtree::navigation
