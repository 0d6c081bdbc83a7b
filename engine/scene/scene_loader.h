#pragma once
// Reads one scene file into objects: all objects first (depth first, parent before children),
// then every field, references included. Creation steps run only once the whole file is good.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/objects/object_ref.h"

namespace playtree {

class Engine;

class SceneLoader {
 public:
  explicit SceneLoader(Engine& engine) : engine_(engine) {}
  // Fills `staged` with the new objects in file order, or returns a load error naming the file,
  // the object and the field (and leaves nothing behind).
  std::string load(const std::filesystem::path& file, const std::string& scenePath, std::vector<ObjectRef>& staged);
  void createComponents(const std::vector<ObjectRef>& staged);

 private:
  Engine& engine_;
};

}  // namespace playtree
