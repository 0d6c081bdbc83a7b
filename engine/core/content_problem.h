#pragma once
// A problem with content: where it is, as closely as known, and what is wrong. The scene loader,
// the scene catalogue and the pack's validator all report in this shape, and write it one way.
#include <string>

namespace playtree {

struct ContentProblem {
  std::string file;       // "scenes/<path>.json"; empty for the pack as a whole
  std::string object;     // the object's name; empty when the problem is not an object's
  std::string component;  // the component type; empty when not a component's
  std::string field;      // the field; empty when not a field's
  std::string text;       // what is wrong
};

// One line: "scenes/A.json": object "O", component "C", field "F": what is wrong (the parts not
// known left out; "pack" in place of a file).
std::string describe(const ContentProblem& problem);

}  // namespace playtree
