/*
 * Hands the registry the type description of each corner control, so a new control needs its own
 * line here.
 */
#include "profile/register_types.h"

#include "engine/reflect/type_registry.h"
#include "profile/corner_controls.h"

namespace playtree::profile {

void registerProfileTypes(TypeRegistry& registry) {
  registry.add(GrownUpsCorner::describe());
  registry.add(SoundSwitch::describe());
  registry.add(VolumeStep::describe());
  registry.add(StartAgain::describe());
}

}  // namespace playtree::profile
