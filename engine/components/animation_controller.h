#pragma once
// Named boolean parameters. Content may attach simple effects to one parameter: while it is true,
// a looping scale pulse, or a run of sprite frames on the object's SpriteRenderer; with popIn, the
// object is shown at scale zero until the parameter first turns true (a prize that appears).
#include <map>

#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

namespace playtree {

class AnimationController : public Component {
 public:
  Name param;              // the parameter that drives the effect; empty: no effect
  float pulse = 0;         // scale amplitude of the pulse, 0: none
  float pulseRate = 1.5f;  // pulses a second
  std::vector<AssetPath> frames;
  float frameRate = 8;
  bool popIn = false;

  void setBool(Name name, bool value);
  bool getBool(Name name) const;
  void onStart() override;
  void onFrame() override;
  static TypeInfo describe();

 private:
  std::map<std::uint32_t, bool> values_;  // by Name id
  float clock_ = 0;
  Vec3 restScale_{1, 1, 1};
  bool running_ = false;
};

}  // namespace playtree
