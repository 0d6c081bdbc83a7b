/*
 * Builds a problem from the outside in: each overload calls the wider one, then fills in the
 * object, or the component and field.
 */
#include "engine/runtime/content_warning.h"

#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/reflect/type_info.h"
#include "engine/runtime/world.h"

namespace playtree {

ContentProblem problemIn(const World& world, std::string text) {
  // Path "farm/barn" gives "scenes/farm/barn.json"; an empty path leaves the file empty rather
  // than naming "scenes/.json".
  const std::string& path = world.scenePath();
  return {path.empty() ? std::string() : "scenes/" + path + ".json", "", "", "", std::move(text)};
}

ContentProblem problemOf(const World& world, const Object& object, std::string text) {
  ContentProblem problem = problemIn(world, std::move(text));
  problem.object = object.name;
  return problem;
}

ContentProblem problemOf(const Component& component, std::string field, std::string text) {
  ContentProblem problem = problemOf(component.world(), component.object(), std::move(text));
  problem.component = component.type().name;
  problem.field = std::move(field);
  return problem;
}

}  // namespace playtree
