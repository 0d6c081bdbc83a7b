/*
 * Turns a built scene file into a flat list that tests can search. The SceneView constructor
 * parses the JSON into doc_, then flatten walks the object tree and fills objects_ with pointers
 * into doc_, which the lookups scan from the front. The free functions read an object's components
 * and click bindings, write numbers in an edition's digits, and search the catalogue and the route
 * tables.
 */
#include "tests/content/pack_view.h"

#include <fstream>
#include <stdexcept>

#include "engine/scene/scene_name.h"
#include "navigation/route_tables.h"

namespace playtree::content::test {

namespace {

// An object is recorded before its children, so the list keeps file order. Screen space is
// inherited: once an ancestor is "screen", a child's own "space" can't undo it.
void flatten(const Json& object, const Json* parent, bool screen, std::vector<SceneObject>& out) {
  const bool here = screen || object.value("space", "world") == "screen";
  out.push_back({&object, parent, here});
  if (object.contains("children"))
    for (const Json& child : object["children"]) flatten(child, &object, here, out);
}

}  // namespace

std::filesystem::path packDir() { return PLAYTREE_CONTENT_PACK; }

std::filesystem::path sceneFile(std::string_view scenePath) {
  return packDir() / "scenes" / (std::string(scenePath) + ".json");
}

SceneView::SceneView(std::string_view scenePath) {
  std::ifstream in(sceneFile(scenePath));
  if (!in) throw std::runtime_error("no scene file for " + std::string(scenePath));
  doc_ = Json::parse(in);
  // The stored pointers refer into doc_, so it must be fully parsed first and not change
  // afterwards.
  for (const Json& object : doc_.at("objects")) flatten(object, nullptr, false, objects_);
}

const Json* SceneView::byId(const std::string& id) const {
  // When ids repeat, the first in file order wins. An object without an id counts as having an
  // empty one.
  for (const SceneObject& o : objects_)
    if (o.object->value("id", "") == id) return o.object;
  return nullptr;
}

const Json* SceneView::byName(const std::string& name) const {
  for (const SceneObject& o : objects_)
    if (o.object->value("name", "") == name) return o.object;
  return nullptr;
}

std::vector<const Json*> SceneView::withTag(const std::string& tag) const {
  std::vector<const Json*> out;
  for (const SceneObject& o : objects_)
    if (o.object->value("tag", "") == tag) out.push_back(o.object);
  return out;
}

std::vector<const Json*> SceneView::withComponent(const std::string& type) const {
  std::vector<const Json*> out;
  for (const SceneObject& o : objects_)
    if (component(*o.object, type)) out.push_back(o.object);
  return out;
}

std::vector<const Json*> components(const Json& object, const std::string& type) {
  std::vector<const Json*> out;
  if (object.contains("components"))
    for (const Json& c : object["components"])
      if (c.value("type", "") == type) out.push_back(&c);
  return out;
}

const Json* component(const Json& object, const std::string& type) {
  auto all = components(object, type);
  return all.empty() ? nullptr : all.front();
}

std::vector<std::string> clicks(const Json& object) {
  std::vector<std::string> out;
  if (const Json* control = component(object, "Control"))
    for (const Json& b : control->value("onClick", Json::array()))
      if (!b.contains("object")) out.push_back(b.value("component", "") + "." + b.value("operation", ""));
  return out;
}

std::string writtenNumber(navigation::Edition edition, int n) {
  static const char* const kArabicIndic[] = {"٠", "١", "٢", "٣", "٤", "٥", "٦", "٧", "٨", "٩"};
  std::string out = std::to_string(n);
  if (edition != navigation::Edition::Arabic) return out;
  std::string arabic;
  // Each digit is appended as a UTF-8 string in the same order, so 1907 gives "١٩٠٧". n must not
  // be negative, since a minus sign has no entry in the table.
  for (char c : out) arabic += kArabicIndic[c - '0'];
  return arabic;
}

const navigation::CatalogueScene* sceneOpenedBy(std::string_view text) {
  // Full paths are tried across the whole catalogue before any bare name, so an exact path wins
  // over an earlier scene whose bare name matches.
  for (const auto& s : navigation::catalogue())
    if (s.path == text) return &s;
  for (const auto& s : navigation::catalogue())
    if (bareSceneName(s.path) == text) return &s;
  return nullptr;
}

std::string routeScene(std::string_view className, std::string_view operation) {
  // A class found without the operation doesn't end the search; later entries and tables are still
  // tried.
  for (auto tables : {navigation::nextButtonClasses(), navigation::backButtonClasses(), navigation::entryClasses()})
    for (const auto& c : tables)
      if (c.className == className)
        for (const auto& r : c.routes)
          if (r.operation == operation) return std::string(r.scene);
  return "";
}

std::vector<CatalogueScene> scenesIn(Layer layer) {
  std::vector<CatalogueScene> out;
  for (const CatalogueScene& s : catalogue())
    if (s.layer == layer) out.push_back(s);
  return out;
}

}  // namespace playtree::content::test
