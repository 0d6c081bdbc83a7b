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
  std::string param;      // the parameter that drives the effect; empty: no effect
  float pulse = 0;        // scale amplitude of the pulse, 0: none
  float pulseRate = 1.5f;  // pulses a second
  std::vector<AssetPath> frames;
  float frameRate = 8;
  bool popIn = false;

  void setBool(const std::string& name, bool value);
  bool getBool(const std::string& name) const { return valueOf(Name(name)); }
  void onStart() override;
  void onFrame() override;
  static TypeInfo describe();

 private:
  bool valueOf(Name name) const;
  std::map<std::uint32_t, bool> values_;  // by Name id
  Name param_;                            // param, interned when the controller starts
  float clock_ = 0;
  Vec3 restScale_{1, 1, 1};
  bool running_ = false;
};

}  // namespace playtree
