#include "engine/scene/scene_dump.h"

#include "engine/components/collider_screen_rect.h"
#include "engine/reflect/field_codec.h"
#include "engine/runtime/engine.h"

namespace playtree {

// Ordered, so a dump reads like a scene file: keys as scene files write them, fields in the order
// their component declares them.
nlohmann::ordered_json dumpObject(const Object& o, const Engine& engine) {
  using json = nlohmann::ordered_json;
  json out = json::object();
  if (!o.fileId.empty()) out["id"] = o.fileId;
  out["name"] = o.name;
  out["tag"] = o.tag.text();
  out["active"] = o.activeSelf();
  Vec3 p = o.localPosition(), s = o.localScale();
  out["position"] = json::array({json(jsonNumber(p.x)), json(jsonNumber(p.y)), json(jsonNumber(p.z))});
  out["scale"] = json::array({json(jsonNumber(s.x)), json(jsonNumber(s.y)), json(jsonNumber(s.z))});
  if (o.screenSpace) out["space"] = "screen";
  if (o.referenceSize.x > 0)
    out["referenceSize"] = json::array({json(jsonNumber(o.referenceSize.x)), json(jsonNumber(o.referenceSize.y))});
  json components = json::array();
  for (auto& c : o.components()) {
    // A type with a field called "type" is named under "component", as scene files allow.
    json entry = {{c->type().field("type") ? "component" : "type", c->type().name}};
    for (const FieldInfo& f : c->type().fields) entry[f.name] = json(encodeField(f, *c));
    components.push_back(std::move(entry));
  }
  out["components"] = std::move(components);
  // The box round its colliders as drawn, so tests and tools read the layout the player shows.
  if (auto r = colliderScreenRect(engine.mainCamera(), o, engine.screenWidth(), engine.screenHeight(), false))
    out["screenRect"] = json::array({json(jsonNumber(r->left)),
                                     json(jsonNumber(r->bottom)),
                                     json(jsonNumber(r->right - r->left)),
                                     json(jsonNumber(r->top - r->bottom))});
  json children = json::array();
  for (const ObjectRef& child : o.children())
    if (const Object* c = child.get()) children.push_back(dumpObject(*c, engine));
  out["children"] = std::move(children);
  return out;
}

nlohmann::ordered_json dumpScene(const Engine& engine) {
  nlohmann::ordered_json objects = nlohmann::ordered_json::array();
  for (const ObjectRef& root : engine.roots())
    if (const Object* o = root.get()) objects.push_back(dumpObject(*o, engine));
  return {{"scene", engine.scenePath()}, {"objects", std::move(objects)}};
}

}  // namespace playtree
