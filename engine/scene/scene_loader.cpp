#include "engine/scene/scene_loader.h"

#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/reflect/field_codec.h"
#include "engine/runtime/engine.h"

namespace playtree {
namespace {

using json = nlohmann::json;

struct PendingComponent {
  ObjectRef owner;
  Component* component;
  const json* entry;
};

struct LoadState {
  std::string file;
  std::map<std::string, ObjectRef> ids;
  std::vector<PendingComponent> components;
  std::vector<ObjectRef>* staged;
};

std::string where(const LoadState& s, const std::string& object, const std::string& detail) {
  return "load error in \"" + s.file + "\": object \"" + object + "\"" + (detail.empty() ? "" : ", " + detail);
}

bool readVec3(const json& v, Vec3& out) {
  if (!v.is_array() || (v.size() != 2 && v.size() != 3)) return false;
  for (const json& n : v)
    if (!n.is_number()) return false;
  out = {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : out.z};
  return true;
}

}  // namespace

namespace detail {

class SceneObjectReader {
 public:
  SceneObjectReader(Engine& engine, LoadState& state) : engine_(engine), s_(state) {}

  std::string read(const json& entry, ObjectRef parent) {
    if (!entry.is_object()) return "load error in \"" + s_.file + "\": an object entry is not a JSON object";
    if (!entry.contains("name") || !entry["name"].is_string())
      return "load error in \"" + s_.file + "\": an object has no \"name\" text" +
             (entry.contains("id") ? " (id " + entry["id"].dump() + ")" : "");
    std::string name = entry["name"].get<std::string>();
    auto object = std::make_unique<Object>();
    object->name = name;
    ObjectRef ref = engine_.adopt(std::move(object), parent);
    s_.staged->push_back(ref);
    Object& o = *ref.get();

    for (auto& [key, value] : entry.items()) {
      if (auto error = readKey(o, key, value); !error.empty()) return where(s_, name, error);
    }
    if (entry.contains("components")) {
      if (!entry["components"].is_array()) return where(s_, name, "field \"components\": expected a list");
      for (const json& c : entry["components"])
        if (auto error = readComponent(o, c); !error.empty()) return where(s_, name, error);
    }
    if (entry.contains("children")) {
      if (!entry["children"].is_array()) return where(s_, name, "field \"children\": expected a list");
      for (const json& child : entry["children"])
        if (auto error = read(child, ref); !error.empty()) return error;
    }
    return {};
  }

 private:
  std::string readKey(Object& o, const std::string& key, const json& value) {
    if (key == "name" || key == "components" || key == "children") return {};
    if (key == "id") {
      if (!value.is_string()) return "field \"id\": expected a text";
      std::string id = value.get<std::string>();
      if (!s_.ids.emplace(id, o.self()).second) return "field \"id\": the id \"" + id + "\" is used twice";
      o.fileId = id;
      return {};
    }
    if (key == "tag") {
      if (!value.is_string()) return "field \"tag\": expected a text";
      o.tag = value.get<std::string>();
      return {};
    }
    if (key == "active") {
      if (!value.is_boolean()) return "field \"active\": expected true or false";
      o.setActive(value.get<bool>());
      return {};
    }
    if (key == "position" || key == "scale") {
      Vec3 v = key == "scale" ? Vec3{1, 1, 1} : Vec3{};
      if (!readVec3(value, v)) return "field \"" + key + "\": expected [x, y, z]";
      key == "scale" ? o.setLocalScale(v) : o.setLocalPosition(v);
      return {};
    }
    if (key == "space") {
      if (value != "screen" && value != "world") return "field \"space\": expected \"screen\" or \"world\"";
      o.screenSpace = value == "screen";
      return {};
    }
    return "unknown field \"" + key + "\"";
  }

  std::string readComponent(Object& o, const json& entry) {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
      return "a component has no \"type\" text";
    std::string typeName = entry["type"].get<std::string>();
    const TypeInfo* type = engine_.types().find(typeName);
    if (!type) return "component \"" + typeName + "\": unknown component type";
    for (auto& [key, value] : entry.items())
      if (key != "type" && !type->field(key)) return "component \"" + typeName + "\", field \"" + key + "\": unknown field";
    std::unique_ptr<Component> component = type->make();
    Component* raw = component.get();
    engine_.attach(o, std::move(component), *type);
    s_.components.push_back({o.self(), raw, &entry});
    return {};
  }

  Engine& engine_;
  LoadState& s_;
};

}  // namespace detail

namespace {

std::string setFields(const LoadState& s, const PendingComponent& pending) {
  IdResolver resolve = [&](const std::string& id) -> std::optional<ObjectRef> {
    auto found = s.ids.find(id);
    if (found == s.ids.end()) return std::nullopt;
    return found->second;
  };
  const TypeInfo& type = pending.component->type();
  for (auto& [key, value] : pending.entry->items()) {
    if (key == "type") continue;
    const FieldInfo* field = type.field(key);
    std::string error = decodeField(*field, *pending.component, value, resolve, pending.owner);
    if (!error.empty())
      return where(s, pending.owner->name, "component \"" + type.name + "\", field \"" + key + "\": " + error);
  }
  return {};
}

}  // namespace

std::string SceneLoader::load(const std::filesystem::path& file, const std::string& scenePath,
                              std::vector<ObjectRef>& staged) {
  LoadState state{"scenes/" + scenePath + ".json", {}, {}, &staged};
  std::ifstream in(file, std::ios::binary);
  if (!in) return "load error in \"" + state.file + "\": the file cannot be read";
  std::stringstream text;
  text << in.rdbuf();
  json doc;
  try {
    doc = json::parse(text.str());
  } catch (const json::parse_error& e) {
    return "load error in \"" + state.file + "\": malformed JSON: " + e.what();
  }
  std::string error;
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
    error = "load error in \"" + state.file + "\": expected {\"objects\": [...]}";
  } else {
    detail::SceneObjectReader reader(engine_, state);
    for (const json& entry : doc["objects"]) {
      error = reader.read(entry, {});
      if (!error.empty()) break;
    }
    for (std::size_t i = 0; error.empty() && i < state.components.size(); ++i) error = setFields(state, state.components[i]);
  }
  if (!error.empty()) {
    for (ObjectRef ref : staged)
      if (Object* o = ref.get(); o && !o->parent()) engine_.bury(*o);
    engine_.flushGraveyard();
    staged.clear();
  }
  return error;
}

void SceneLoader::createComponents(const std::vector<ObjectRef>& staged) {
  for (ObjectRef ref : staged) {
    Object* o = ref.get();
    if (!o) continue;
    for (std::size_t i = 0; i < o->components().size(); ++i) engine_.create(*o->components()[i]);
  }
}

}  // namespace playtree
