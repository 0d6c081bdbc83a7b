/*
 * Adds the description of each activity component to the registry it is given, one call per type.
 */
#include "activities/register_types.h"

#include "activities/celebration.h"
#include "activities/colouring.h"
#include "activities/duck_manager.h"
#include "activities/filling_handler.h"
#include "activities/follow_target.h"
#include "activities/matching_controller.h"
#include "activities/matching_item.h"
#include "activities/spoken_name.h"
#include "activities/voice.h"

namespace playtree::activities {

// MatchingController has no entry of its own: its constructor is protected, and the two variants
// added here stand for it, differing in the collider flag they pass. A new component needs its
// header above and a line here.
void registerActivityTypes(TypeRegistry& registry) {
  registry.add(MatchingItem::describe());
  registry.add(Matching::describe());
  registry.add(DragDropMatchingItem::describe());
  registry.add(DragDropMatchingItem1::describe());
  registry.add(FollowTarget::describe());
  registry.add(Brush::describe());
  registry.add(BrushColor::describe());
  registry.add(FillingHandler::describe());
  registry.add(Manager::describe());
  registry.add(Celebration::describe());
  registry.add(Voice::describe());
  registry.add(SpokenName::describe());
  registry.add(WinName::describe());
  registry.add(PlacedName::describe());
}

}  // namespace playtree::activities
