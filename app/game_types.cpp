/*
 * Fills one registry with the engine's types, then with those of each optional module the build
 * switches on.
 */
#include "app/game_types.h"

#include "engine/register_engine_types.h"
#ifdef PLAYTREE_HAS_NAVIGATION
#include "navigation/register_types.h"
#endif
#ifdef PLAYTREE_HAS_INPUT
#include "input/register_types.h"
#endif
#ifdef PLAYTREE_HAS_ACTIVITIES
#include "activities/register_types.h"
#endif
#ifdef PLAYTREE_HAS_SERVICES
#include "services/register_types.h"
#endif

namespace playtree::app {

// Each module's include and call stand behind the same macro, so a build without it needs neither
// its header nor its function.
void registerAllTypes(TypeRegistry& registry) {
  registerEngineTypes(registry);
#ifdef PLAYTREE_HAS_NAVIGATION
  navigation::registerNavigationTypes(registry);
#endif
#ifdef PLAYTREE_HAS_INPUT
  input::registerInputTypes(registry);
#endif
#ifdef PLAYTREE_HAS_ACTIVITIES
  activities::registerActivityTypes(registry);
#endif
#ifdef PLAYTREE_HAS_SERVICES
  services::registerServiceTypes(registry);
#endif
}

}  // namespace playtree::app
