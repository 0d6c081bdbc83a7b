#pragma once
// The record on every piece (a source) and every place it belongs (a destination) of a matching
// board. It has no behaviour: the matching controller reads and marks it.
// Matching is a marker that scenes may carry; nothing reads it.
#include <cstdint>

#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

namespace playtree::activities {

class MatchingItem : public Component {
 public:
  enum class ItemType : std::int32_t { SOURCE, DESTINATION };

  AssetPath dragAudioClip;  // played when this piece is picked up
  AssetPath dropAudioClip;  // played when this piece snaps onto its destination
  AssetPath missAudioClip;  // played when this piece is let go elsewhere and glides home
  std::int32_t id = 0;      // a source matches the destinations with the same id
  bool connected = false;   // set on both records by a snap; never cleared
  ItemType itemType = ItemType::SOURCE;

  static TypeInfo describe();
};

class Matching : public Component {
 public:
  static TypeInfo describe();
};

}  // namespace playtree::activities
