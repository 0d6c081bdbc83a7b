/*
 * Gathers the component types of the engine and the game's folders into one registry, built on the
 * first gameTypes() call and shared by reference afterwards.
 */
#include "session/game_types.h"

#include "activities/register_types.h"
#include "engine/register_engine_types.h"
#include "input/register_types.h"
#include "navigation/register_types.h"
#include "profile/register_types.h"
#include "services/register_types.h"

namespace playtree::app {

void registerAllTypes(TypeRegistry& registry) {
  registerEngineTypes(registry);
  navigation::registerNavigationTypes(registry);
  input::registerInputTypes(registry);
  activities::registerActivityTypes(registry);
  services::registerServiceTypes(registry);
  profile::registerProfileTypes(registry);
}

const TypeRegistry& gameTypes() {
  // Initialising a local static is thread-safe, so simultaneous first calls still build one
  // registry.
  static const TypeRegistry registry = [] {
    TypeRegistry all;
    registerAllTypes(all);
    return all;
  }();
  return registry;
}

}  // namespace playtree::app
