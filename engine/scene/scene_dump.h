#pragma once
// The current scene as JSON, nested as scene files nest it, with every registered field; an
// object with a collider adds its `screenRect` ([x, y, w, h], pixels from the lower left).
#include <nlohmann/json.hpp>

namespace playtree {
class Engine;
class Object;
nlohmann::ordered_json dumpScene(const Engine& engine);
nlohmann::ordered_json dumpObject(const Object& object, const Engine& engine);
}  // namespace playtree
