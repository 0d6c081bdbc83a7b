/*
 * Adds the description of each input component to the caller's registry, so the four classes can
 * be found as types there.
 */
#include "input/register_types.h"

#include "input/button.h"
#include "input/inputs_handler.h"
#include "input/platform_checker.h"
#include "input/responsive.h"

namespace playtree::input {

void registerInputTypes(TypeRegistry& registry) {
  registry.add(InputsHandler::describe());
  registry.add(PlatformChecker::describe());
  registry.add(Button::describe());
  registry.add(Responsive::describe());
}

}  // namespace playtree::input
