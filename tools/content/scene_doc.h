// One scene file being put together: its root objects in order, with object ids kept unique
// across the whole tree (references name objects by id).
#pragma once

#include <set>
#include <string>

#include "tools/content/json_file.h"
#include "tools/content/layout.h"

namespace playtree::content {

class SceneDoc {
 public:
  explicit SceneDoc(std::string path) : path_(std::move(path)) {}
  const std::string& path() const { return path_; }

  // Adds a root object (with its children); a repeated id is a ContentError.
  void add(Json object);
  Json toJson() const { return Json{{"objects", objects_}}; }
  // The root object with the id; none when no root has it.
  Json* find(const std::string& id);

  // How a level's win is rewarded: its cheer follows its number, and the last level of a category
  // ends with the finale.
  struct Reward {
    int level = 1;
    bool finale = false;
  };
  Reward reward;
  Json& objects() { return objects_; }
  const Json& objects() const { return objects_; }

 private:
  void claimIds(const Json& object);

  std::string path_;
  Json objects_ = Json::array();
  std::set<std::string> ids_;
};

// Small JSON shorthands for what the scene format writes as lists.
Json xyz(double x, double y, double z = 0);
Json xy(double x, double y);
Json uniformScale(double s);                 // [s, s, 1]: the depth is never scaled, so children keep theirs
Json colour(const Json& rgb, double alpha);  // [r, g, b] or [r, g, b, a] from a recipe, alpha replaced
double rounded(double v);                    // to 1/1000: scene files stay short and stable

}  // namespace playtree::content
