#pragma once
// A picture's name, shown and spoken in the edition's language, and the two moments it is said:
// - SpokenName: the name of its object's picture (word as shown, language, clip and its length);
//   `say` hands it to the game's Voice.
// - WinName: once `celebration` has celebrated, shows `label` (the name, large, by the finished
//   picture) and says `name`; from then on a tap inside `tapSize` about `tapCentre` (world units
//   from its object, the finished picture's area) says it again. It holds no collider, so the activity's own taps
//   (a colouring page goes on being painted) are untouched.
// - PlacedName: says its object's SpokenName when the MatchingItem beside it is connected (a
//   sticker as it is placed).
// None changes what its activity does.
#include "activities/celebration.h"
#include "activities/voice.h"
#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

namespace playtree::activities {

class SpokenName : public Component {
 public:
  std::string word;
  std::string language;
  AssetPath clip;
  float seconds = 0;

  void say();
  static TypeInfo describe();
};

class WinName : public Component {
 public:
  ComponentRef<Celebration> celebration;
  ComponentRef<SpokenName> name;
  ObjectRef label;
  Vec2 tapCentre;
  Vec2 tapSize;  // (0, 0): no tap says it again

  void onCreate() override;
  void onFrame() override;
  static TypeInfo describe();

 private:
  bool tappedOnPicture();
  bool shown_ = false;
  bool pressedInside_ = false;
};

class PlacedName : public Component {
 public:
  void onFrame() override;
  static TypeInfo describe();

 private:
  bool said_ = false;
};

}  // namespace playtree::activities
