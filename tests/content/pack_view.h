// Reading the built pack for the tests: each scene file as JSON, its objects flattened in file
// order, and the small queries the checks share.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "navigation/catalogue.h"

namespace playtree::content::test {

using Json = nlohmann::json;
// The catalogue's names, which every pack check speaks in.
using navigation::catalogue;
using navigation::CatalogueScene;
using navigation::Edition;
using navigation::Layer;

std::filesystem::path packDir();
std::filesystem::path sceneFile(std::string_view scenePath);

struct SceneObject {
  const Json* object;
  const Json* parent;  // null for a root object
  bool screenSpace;    // in a "space": "screen" layer
};

class SceneView {
 public:
  explicit SceneView(std::string_view scenePath);  // throws when missing or malformed
  const Json& doc() const { return doc_; }
  const std::vector<SceneObject>& objects() const { return objects_; }
  const Json* byId(const std::string& id) const;
  const Json* byName(const std::string& name) const;
  std::vector<const Json*> withTag(const std::string& tag) const;
  std::vector<const Json*> withComponent(const std::string& type) const;

 private:
  Json doc_;
  std::vector<SceneObject> objects_;
};

const Json* component(const Json& object, const std::string& type);
std::vector<const Json*> components(const Json& object, const std::string& type);
// The operations the object's Control binds on the object itself, as "Class.operation".
std::vector<std::string> clicks(const Json& object);

// How the edition writes a number: the Arabic edition in Arabic-Indic digits, the rest in Western ones.
std::string writtenNumber(navigation::Edition edition, int n);

// The catalogue's scenes of one layer, in catalogue order.
std::vector<CatalogueScene> scenesIn(Layer layer);

// Which catalogue scene a scene text opens (a path or a bare name), or null.
const navigation::CatalogueScene* sceneOpenedBy(std::string_view text);
// The scene a route class's operation opens, or "" when the class has no such operation.
std::string routeScene(std::string_view className, std::string_view operation);

}  // namespace playtree::content::test
