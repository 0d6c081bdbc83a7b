#pragma once
// A trace line as JSON, for the sinks that write or keep it: "frame", "event" and its fields.
#include <nlohmann/json.hpp>

#include "engine/core/trace.h"

namespace playtree {

nlohmann::json traceJson(const TraceLine& line);

}  // namespace playtree
