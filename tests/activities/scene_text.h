#pragma once
// Small scenes written by the tests, and ways to read positions from the harness and the dump.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace playtree::testing {

// A scene file's text: a camera (size 5 at z −10, with an audio player) followed by the objects,
// each a JSON object text.
std::string sceneWith(const std::string& objects);

// The fixture pack folder of that name under tests/fixtures.
std::string fixture(const std::string& pack);

// The dump's entry of the first object of that name (searched depth first); null when none.
const nlohmann::json* dumpedObject(const nlohmann::json& dump, const std::string& name);
// The dump's first component of that type on the object of that name; null when none.
const nlohmann::json* dumpedComponent(const nlohmann::json& dump, const std::string& name, const std::string& type);

}  // namespace playtree::testing
