#pragma once
// The controls of the grown-ups' corner, each bound to a Control of its object:
// - GrownUpsCorner opens and closes the corner's `panel`;
// - SoundSwitch turns the music or the sounds on and off, showing `offMark` while off;
// - VolumeStep sets the music or sound volume to its `volume`; every step at or below the chosen
//   volume is tinted `litColor`, the others `unlitColor`;
// - StartAgain shows its `confirmation` on `ask`; `confirm` forgets every finished level and shows
//   `cleared`; `cancel` hides the confirmation.
// Without the player's settings or progress provided to the engine they do nothing.
#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"
#include "profile/player_settings.h"

namespace playtree::profile {

class GrownUpsCorner : public Component {
 public:
  ObjectRef panel;
  void open();
  void close();
  static TypeInfo describe();
};

class SoundSwitch : public Component {
 public:
  SoundKind sound = SoundKind::MUSIC;
  ObjectRef offMark;
  void onCreate() override { show(); }
  void toggle();
  static TypeInfo describe();

 private:
  void show();
};

class VolumeStep : public Component {
 public:
  SoundKind sound = SoundKind::MUSIC;
  float volume = 1;
  Color litColor{1, 1, 1, 1};
  Color unlitColor{1, 1, 1, 0.3f};
  void onCreate() override { show(); }
  void choose();
  static TypeInfo describe();

 private:
  void show();
};

class StartAgain : public Component {
 public:
  ObjectRef confirmation;
  ObjectRef cleared;
  void ask();
  void confirm();
  void cancel();
  static TypeInfo describe();
};

}  // namespace playtree::profile
