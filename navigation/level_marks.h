// What the menus show of the player's progress (the finished levels the game remembers):
// - LevelTick, on the tick of a level tile: the tick shows only once the `level` scene is won;
// - LevelsDone, on a Text of a main-menu card: "<done> / <all>" for the levels of the `category`
//   scene's edition and category, as the scene catalogue files them, written in `digits` (the ten
//   digits from 0 to 9 as the edition writes them; empty: 0123456789).
// An engine with no LevelWins provided remembers nothing: no ticks, and every count is 0.
#pragma once

#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

#include <string>

namespace playtree::navigation {

class LevelTick : public Component {
 public:
  std::string level;  // a scene path
  void onCreate() override;
  static TypeInfo describe();
};

class LevelsDone : public Component {
 public:
  std::string category;  // the scene path of a category scene
  std::string digits;
  void onCreate() override;
  static TypeInfo describe();
};

}  // namespace playtree::navigation
