/*
 * Boils trace events and scene dumps down to lists of short texts that a test can compare in one
 * line. The trace functions pick events of one kind and keep their order, while pressedButtons
 * walks the dumped objects.
 */
#include "tests/input/trace_digest.h"

#include "tests/support/harness.h"

namespace playtree::testing {
namespace {
using json = nlohmann::json;
}  // namespace

Texts oneShots(const std::vector<json>& trace) {
  Texts out;
  for (const json& e : select(trace, "sound"))
    if (e["action"] == "oneshot") out.push_back(e["object"].get<std::string>() + " " + e["clip"].get<std::string>());
  return out;
}

Texts messages(const std::vector<json>& trace) {
  Texts out;
  for (const json& e : select(trace, "message"))
    out.push_back(e["target"].get<std::string>() + " " + e["name"].get<std::string>());
  return out;
}

Texts logTexts(const std::vector<json>& trace, const std::string& level) {
  Texts out;
  for (const json& e : select(trace, "log"))
    if (e["level"] == level) out.push_back(e["text"].get<std::string>());
  return out;
}

Texts pressedButtons(const json& dump) {
  Texts out;
  auto visit = [&](const json& o) {
    // An object without a Button gives a null pointer, and the && then stops before isBegan is
    // read.
    if (const json* b = dumpedComponent(o, "Button"); b && (*b)["isBegan"] == true) out.push_back(o["name"]);
  };
  eachDumpedObject(dump, visit);
  return out;
}

}  // namespace playtree::testing
