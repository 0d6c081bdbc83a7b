#pragma once
// Short texts from a trace and a dump, so scenario tables can state what a run did in one line:
// sounds "object clip", messages "target name", warnings by text, pressed buttons by name.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace playtree::testing {

using Texts = std::vector<std::string>;

Texts oneShots(const std::vector<nlohmann::json>& trace);
Texts messages(const std::vector<nlohmann::json>& trace);
Texts logTexts(const std::vector<nlohmann::json>& trace, const std::string& level);

// The first object of that name in a dump, depth first; null when none.
const nlohmann::json* dumpedObject(const nlohmann::json& dump, const std::string& name);
// The first component of that type on a dumped object; null when none.
const nlohmann::json* dumpedComponent(const nlohmann::json& object, const std::string& type);
// Names of the objects whose Button is pressed, in scene order.
Texts pressedButtons(const nlohmann::json& dump);

}  // namespace playtree::testing
