#pragma once
// Small scenes written by the tests, the fixture packs, and (through dump_query.h) the dump read back.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "tests/support/dump_query.h"

namespace playtree::testing {

// A scene file's text: a camera (size 5 at z −10, with an audio player) followed by the objects,
// each a JSON object text.
std::string sceneWith(const std::string& objects);

// The fixture pack folder of that name under tests/fixtures.
std::string fixture(const std::string& pack);

}  // namespace playtree::testing
