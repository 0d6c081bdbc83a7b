#include "tests/support/dump_query.h"

namespace playtree::testing {
namespace {

using json = nlohmann::json;

// Stops at the first object `visit` answers true for, and returns it.
const json* firstIn(const json& objects, const std::function<bool(const json&)>& visit) {
  for (const json& o : objects) {
    if (visit(o)) return &o;
    if (o.contains("children"))
      if (const json* found = firstIn(o["children"], visit)) return found;
  }
  return nullptr;
}

const json* firstDumped(const json& dump, const std::function<bool(const json&)>& visit) {
  return dump.contains("objects") ? firstIn(dump["objects"], visit) : nullptr;
}

// Dumps name a component under "type", or under "component" when the type has a "type" field.
std::string typeOf(const json& component) {
  return component.contains("component") ? component["component"].get<std::string>() : component.value("type", "");
}

}  // namespace

void eachDumpedObject(const json& dump, const std::function<void(const json&)>& visit) {
  firstDumped(dump, [&](const json& o) {
    visit(o);
    return false;
  });
}

const json* dumpedObject(const json& dump, const std::string& name) {
  return firstDumped(dump, [&](const json& o) { return o.value("name", "") == name; });
}

const json* dumpedComponent(const json& object, const std::string& type) {
  if (!object.contains("components")) return nullptr;
  for (const json& c : object["components"])
    if (typeOf(c) == type) return &c;
  return nullptr;
}

const json* dumpedComponent(const json& dump, const std::string& name, const std::string& type) {
  const json* object = dumpedObject(dump, name);
  return object ? dumpedComponent(*object, type) : nullptr;
}

}  // namespace playtree::testing
