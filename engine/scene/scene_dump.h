#pragma once
// The current scene as JSON, nested as scene files nest it, with every registered field.
#include <nlohmann/json.hpp>

namespace playtree {
class Engine;
class Object;
nlohmann::ordered_json dumpScene(const Engine& engine);
nlohmann::ordered_json dumpObject(const Object& object);
}  // namespace playtree
