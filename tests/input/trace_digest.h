#pragma once
// Short texts from a trace and a dump, so scenario tables can state what a run did in one line:
// sounds "object clip", messages "target name", warnings by text, pressed buttons by name.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/dump_query.h"

namespace playtree::testing {

using Texts = std::vector<std::string>;

Texts oneShots(const std::vector<nlohmann::json>& trace);
Texts messages(const std::vector<nlohmann::json>& trace);
Texts logTexts(const std::vector<nlohmann::json>& trace, const std::string& level);

// Names of the objects whose Button is pressed, in scene order.
Texts pressedButtons(const nlohmann::json& dump);

}  // namespace playtree::testing
