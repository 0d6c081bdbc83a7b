#pragma once
// Reads one scene file into objects: all objects first (depth first, parent before children),
// then every field, references included. Creation steps run only once the whole file is good.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/content_problem.h"
#include "engine/objects/object_ref.h"

namespace playtree {

class Engine;

// What reading a scene found: what keeps it from loading (then nothing is left behind), and what
// it opens with all the same (a binding its target cannot serve), each problem naming the file,
// the object, the component and the field as far as known.
struct SceneLoad {
  std::vector<ContentProblem> errors;
  std::vector<ContentProblem> warnings;
};

class SceneLoader {
 public:
  explicit SceneLoader(Engine& engine) : engine_(engine) {}
  // Fills `staged` with the new objects in file order, unless the load has errors.
  SceneLoad load(const std::filesystem::path& file, const std::string& scenePath, std::vector<ObjectRef>& staged);
  // Every component's onLoaded, then every onCreate, each in file order.
  void createComponents(const std::vector<ObjectRef>& staged);

 private:
  Engine& engine_;
};

// The problems as the log says them: "load error in " and the problem, one a line.
std::string loadErrorText(const std::vector<ContentProblem>& problems);

}  // namespace playtree
