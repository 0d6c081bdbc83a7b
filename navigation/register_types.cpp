/*
 * Fills the registry with the navigation types, most of them built from tables. Each table entry
 * becomes a type under its own class name, while RouteButton, KeyedSceneSelect or InertBehaviour
 * supplies the code behind it. A new class of these kinds therefore needs a table entry, not a new
 * C++ class.
 */
#include "navigation/register_types.h"

#include "navigation/events.h"
#include "navigation/inert_behaviour.h"
#include "navigation/keyed_scene_select.h"
#include "navigation/level_marks.h"
#include "navigation/route_button.h"
#include "navigation/route_tables.h"

namespace playtree::navigation {

namespace {

void addRouteClasses(TypeRegistry& registry, std::span<const RouteClass> classes) {
  for (const RouteClass& routeClass : classes) registry.add(RouteButton::describe(routeClass));
}

void addKeyedClasses(TypeRegistry& registry, std::span<const KeyedClass> classes) {
  for (const KeyedClass& keyedClass : classes) registry.add(KeyedSceneSelect::describe(keyedClass));
}

}  // namespace

void registerNavigationTypes(TypeRegistry& registry) {
  addRouteClasses(registry, languageClasses());
  addRouteClasses(registry, entryClasses());
  addKeyedClasses(registry, sceneSelectClasses());
  // InputsHandler looks this type up by the name "Events" and adds it to its own object if none is
  // there.
  registry.add(Events::describe());
  addKeyedClasses(registry, categoryMenuClasses());
  for (std::string_view className : inertClasses()) registry.add(InertBehaviour::describe(className));
  addKeyedClasses(registry, levelSelectClasses());
  addRouteClasses(registry, nextButtonClasses());
  addRouteClasses(registry, backButtonClasses());
  registry.add(LevelTick::describe());
  registry.add(LevelsDone::describe());
}

}  // namespace playtree::navigation
