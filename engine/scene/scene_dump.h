#pragma once
// The current scene as JSON, nested as scene files nest it, with every registered field.
#include <nlohmann/json.hpp>

namespace playtree {
class Engine;
class Object;
nlohmann::json dumpScene(const Engine& engine);
nlohmann::json dumpObject(const Object& object);
}  // namespace playtree
