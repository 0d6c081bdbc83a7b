/*
 * Checks the content folder against the type registry, with problems on stdout, their count on
 * stderr and the result as exit status.
 */
#include "app/validate.h"

#include <cstdio>

#include "session/game_types.h"
#include "validation/validator.h"

namespace playtree::app {

int runValidate(const Options& options) {
  TypeRegistry types;
  // The validator is handed this registry, so it is filled first.
  registerAllTypes(types);
  auto problems = tools::validatePack(types, options.content);
  for (const auto& problem : problems) std::printf("%s\n", describe(problem).c_str());
  if (problems.empty()) {
    std::printf("%s: no problems\n", options.content.c_str());
    return 0;
  }
  std::fprintf(stderr, "playtree validate: %zu problem%s\n", problems.size(), problems.size() == 1 ? "" : "s");
  return 1;
}

}  // namespace playtree::app
