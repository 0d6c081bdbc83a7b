#pragma once
// Reading a run's dump (`--dump`): its objects by name, depth first, and their components by type.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace playtree::testing {

// Calls `visit` on every dumped object, parents before their children, in file order.
void eachDumpedObject(const nlohmann::json& dump, const std::function<void(const nlohmann::json&)>& visit);
// The first object of that name in a dump, depth first; null when none.
const nlohmann::json* dumpedObject(const nlohmann::json& dump, const std::string& name);
// The first component of that type on a dumped object; null when none.
const nlohmann::json* dumpedComponent(const nlohmann::json& object, const std::string& type);
// The first component of that type on the dump's object of that name; null when either is missing.
const nlohmann::json* dumpedComponent(const nlohmann::json& dump, const std::string& name, const std::string& type);

}  // namespace playtree::testing
