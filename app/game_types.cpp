#include "app/game_types.h"

#include "engine/register_engine_types.h"

namespace playtree::app {

void registerAllTypes(TypeRegistry& registry) { registerEngineTypes(registry); }

}  // namespace playtree::app
