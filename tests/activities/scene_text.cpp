/*
 * Builds scene text around a fixed camera and looks things up in a dump by walking its JSON; the
 * lookups return pointers into the caller's dump, valid only while it lives unchanged.
 */
#include "tests/activities/scene_text.h"

namespace playtree::testing {

std::string sceneWith(const std::string& objects) {
  // The comma is written only before real text, since JSON rejects a trailing one.
  return R"({"objects": [
    {"id": "cam", "name": "Main Camera", "position": [0, 0, -10],
     "components": [{"type": "Camera", "size": 5}, {"type": "AudioPlayer"}]})" +
         std::string(objects.empty() ? "" : ",\n") + objects + "]}";
}

std::string fixture(const std::string& pack) { return std::string(PLAYTREE_FIXTURES) + "/" + pack; }

namespace {

const nlohmann::json* findIn(const nlohmann::json& objects, const std::string& name) {
  for (const auto& o : objects) {
    if (o.value("name", "") == name) return &o;
    // An object's children are searched before its next sibling, so a nested match can win over a
    // later root.
    if (o.contains("children"))
      if (const nlohmann::json* found = findIn(o["children"], name)) return found;
  }
  return nullptr;
}

}  // namespace

const nlohmann::json* dumpedObject(const nlohmann::json& dump, const std::string& name) {
  return dump.contains("objects") ? findIn(dump["objects"], name) : nullptr;
}

const nlohmann::json* dumpedComponent(const nlohmann::json& dump, const std::string& name, const std::string& type) {
  const nlohmann::json* o = dumpedObject(dump, name);
  if (!o) return nullptr;
  for (const auto& c : (*o)["components"])
    if (c.value("type", "") == type) return &c;
  return nullptr;
}

}  // namespace playtree::testing
