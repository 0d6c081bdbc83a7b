/*
 * Reduces a run's trace and dump to short texts that tests can compare with whole lists. The trace
 * readers pick entries of one kind through select and keep their order. The dump readers walk the
 * object tree with eachObject and recognise components through typeOf; the pointers they return
 * refer into the JSON passed in.
 */
#include "tests/input/trace_digest.h"

#include "tests/support/harness.h"

namespace playtree::testing {
namespace {

using json = nlohmann::json;

// An object is visited before its children, and the one visitor is passed by reference so that it
// keeps its state at every depth.
template <class F>
void eachObject(const json& objects, F& visit) {
  for (const json& o : objects) {
    visit(o);
    if (o.contains("children")) eachObject(o["children"], visit);
  }
}

// Dumps name a component under "type", or under "component" when the type has a "type" field.
std::string typeOf(const json& component) {
  // "component" has to be tried first: a toggle button holds both keys, and its "type" would give
  // "TOGGLE" instead of "Button".
  return component.contains("component") ? component["component"].get<std::string>()
                                         : component["type"].get<std::string>();
}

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

const json* dumpedObject(const json& dump, const std::string& name) {
  const json* found = nullptr;
  auto visit = [&](const json& o) {
    // The walk goes on after a match, so the test on found keeps a later object of the same name
    // from replacing the first.
    if (!found && o["name"] == name) found = &o;
  };
  eachObject(dump["objects"], visit);
  return found;
}

const json* dumpedComponent(const json& object, const std::string& type) {
  for (const json& c : object["components"])
    if (typeOf(c) == type) return &c;
  return nullptr;
}

Texts pressedButtons(const json& dump) {
  Texts out;
  auto visit = [&](const json& o) {
    // Objects without a Button give null and are passed over.
    if (const json* b = dumpedComponent(o, "Button"); b && (*b)["isBegan"] == true) out.push_back(o["name"]);
  };
  eachObject(dump["objects"], visit);
  return out;
}

}  // namespace playtree::testing
