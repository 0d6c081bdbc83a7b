/*
 * Adds the description of each component type listed here to the caller's registry; a new profile
 * component needs its own line below to be registered along with the others.
 */
#include "profile/register_types.h"

#include "engine/reflect/type_registry.h"
#include "profile/corner_controls.h"
#include "profile/edition_controls.h"
#include "profile/game_text.h"

namespace playtree::profile {

void registerProfileTypes(TypeRegistry& registry) {
  registry.add(GrownUpsCorner::describe());
  registry.add(SoundSwitch::describe());
  registry.add(VolumeStep::describe());
  registry.add(StartAgain::describe());
  registry.add(EditionChoice::describe());
  registry.add(EditionPlay::describe());
  registry.add(GameText::describe());
  registry.add(RightToLeftMirror::describe());
}

}  // namespace playtree::profile
