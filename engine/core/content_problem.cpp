#include "engine/core/content_problem.h"

namespace playtree {

std::string describe(const ContentProblem& p) {
  std::string place;
  auto add = [&](const char* what, const std::string& name) {
    if (!name.empty()) place += (place.empty() ? "" : ", ") + std::string(what) + " \"" + name + "\"";
  };
  add("object", p.object);
  add("component", p.component);
  add("field", p.field);
  return (p.file.empty() ? std::string("pack") : "\"" + p.file + "\"") + ": " + (place.empty() ? "" : place + ": ") +
         p.text;
}

}  // namespace playtree
