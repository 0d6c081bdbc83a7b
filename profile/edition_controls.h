#pragma once
// The language the child chose, kept for the next Play:
// - EditionChoice, beside a language button, records its `edition` (a language code: en, de, ar,
//   zh, fr, es, it, ja, pt, ru) in the player's settings on `remember`; bind it before the
//   button's own operation. Without a profile folder nothing is recorded.
// - EditionPlay's `play` opens the main menu of the recorded edition, the English main menu when
//   none is recorded (as SceneSelectScript's play button does).
#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

namespace playtree::profile {

class EditionChoice : public Component {
 public:
  std::string edition;
  void onCreate() override;
  void remember();
  static TypeInfo describe();
};

class EditionPlay : public Component {
 public:
  void play();
  static TypeInfo describe();
};

}  // namespace playtree::profile
