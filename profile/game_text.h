#pragma once
// The game's own texts on screen, in the language TextLanguage gives (English without it):
// - GameText sets the Text of its object to the game text `key` (profile/game_texts.cpp) when
//   created and on `show`; with `number` WON_LEVELS, its "{n}" is the count of finished levels.
// - RightToLeftMirror, on the root of a panel, mirrors its descendants' places about the root
//   when the language reads from the right, their portrait places (PortraitLayout) too; the
//   pictures themselves are not turned.
#include <cstdint>

#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

namespace playtree::profile {

struct GameLanguage;

enum class TextNumber : std::int32_t { NONE, WON_LEVELS };

class GameText : public Component {
 public:
  std::string key;
  TextNumber number = TextNumber::NONE;
  void onCreate() override;
  void show();
  static TypeInfo describe();
};

class RightToLeftMirror : public Component {
 public:
  void onCreate() override;
  static TypeInfo describe();
};

// The language of the game's own texts in this world.
const GameLanguage& textLanguageOf(World& world);

}  // namespace playtree::profile
