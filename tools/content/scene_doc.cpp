/*
 * Collects a scene's objects, refusing a repeated id at any depth, and builds the number arrays
 * they hold, rounded to three decimals.
 */
#include "tools/content/scene_doc.h"

#include <cmath>

namespace playtree::content {

void SceneDoc::claimIds(const Json& object) {
  if (auto id = object.find("id"); id != object.end()) {
    const std::string text = textItem(*id, path_ + ": an object id");
    if (!ids_.insert(text).second) throw ContentError(path_ + ": two objects have the id \"" + text + "\"");
  }
  if (auto children = object.find("children"); children != object.end())
    for (const Json& child : *children) claimIds(child);
}

// Ids are claimed before the object is stored, so one with a repeated id throws and never joins
// the scene.
void SceneDoc::add(Json object) {
  claimIds(object);
  objects_.push_back(std::move(object));
}

// Looks at top-level objects only; a child's id is claimed too but is not found here.
Json* SceneDoc::find(const std::string& id) {
  for (Json& object : objects_)
    if (object.value("id", "") == id) return &object;
  return nullptr;
}

double rounded(double v) {
  const double r = std::round(v * 1000) / 1000;
  // For example, -0.0004 rounds to -0, which equals 0 and becomes plain 0.
  return r == 0 ? 0 : r;  // no "-0" in the files
}

Json xyz(double x, double y, double z) { return Json::array({rounded(x), rounded(y), rounded(z)}); }
Json xy(double x, double y) { return Json::array({rounded(x), rounded(y)}); }
Json uniformScale(double s) { return Json::array({rounded(s), rounded(s), 1}); }

Json colour(const Json& rgb, double alpha) {
  if (!rgb.is_array() || (rgb.size() != 3 && rgb.size() != 4))
    throw ContentError("a colour must be [r, g, b] or [r, g, b, a], not " + rgb.dump());
  // A fourth component in the input is dropped in favour of `alpha`.
  return Json::array({rgb[0], rgb[1], rgb[2], rounded(alpha)});
}

}  // namespace playtree::content
