/*
 * Builds the type descriptions of the two matching components, pairing each field's name with its
 * member; the marker's description has a name and no fields.
 */
#include "activities/matching_item.h"

namespace playtree::activities {

// The names given for itemType stand in the enum's order, SOURCE 0 and DESTINATION 1.
TypeInfo MatchingItem::describe() {
  return TypeBuilder<MatchingItem>("MatchingItem")
      .field("dragAudioClip", &MatchingItem::dragAudioClip)
      .field("dropAudioClip", &MatchingItem::dropAudioClip)
      .field("id", &MatchingItem::id)
      .field("connected", &MatchingItem::connected)
      .field("itemType", &MatchingItem::itemType, {"SOURCE", "DESTINATION"})
      .field("missAudioClip", &MatchingItem::missAudioClip)
      .build();
}

TypeInfo Matching::describe() { return TypeBuilder<Matching>("Matching").build(); }

}  // namespace playtree::activities
