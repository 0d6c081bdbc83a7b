#pragma once
// Content problems found while the game runs, in the one shape load errors and validate write
// (engine/core/content_problem.h): the open scene's file, then the object, the component and the
// field as far as they apply. Write them with the log's warning or error.
#include <string>

#include "engine/core/content_problem.h"

namespace playtree {

class Component;
class Object;
class World;

// The scene the world shows, "scenes/<path>.json" (none before the first scene opens).
ContentProblem problemIn(const World& world, std::string text);
// An object of that scene, where no one component is at fault.
ContentProblem problemOf(const World& world, const Object& object, std::string text);
// A component of that scene and, where one is at fault, its field.
ContentProblem problemOf(const Component& component, std::string field, std::string text);

}  // namespace playtree
