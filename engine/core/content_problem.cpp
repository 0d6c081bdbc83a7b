/*
 * Builds the one-line form of a problem by appending its known parts in order, from file to text.
 */
#include "engine/core/content_problem.h"

namespace playtree {

std::string describe(const ContentProblem& p) {
  std::string line;
  line.reserve(p.file.size() + p.object.size() + p.component.size() + p.field.size() + p.text.size() + 48);
  if (p.file.empty()) line += "pack";
  else line.append("\"").append(p.file).append("\"");
  line += ": ";
  bool placed = false;
  // `placed` picks the separator: with the object unknown, the component comes first without a
  // comma and the field follows after one.
  auto add = [&](std::string_view what, const std::string& name) {
    if (name.empty()) return;
    line.append(placed ? ", " : "").append(what).append(" \"").append(name).append("\"");
    placed = true;
  };
  add("object", p.object);
  add("component", p.component);
  add("field", p.field);
  if (placed) line += ": ";
  return line += p.text;
}

}  // namespace playtree
