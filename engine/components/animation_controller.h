#pragma once
// Named boolean parameters. Content may attach simple effects to one parameter: while it is true,
// a looping scale pulse, or a run of sprite frames on the object's SpriteRenderer; with popIn, the
// object is shown at scale zero until the parameter first turns true (a prize that appears).
// When the parameter turns true, growSeconds grows the object from nothing to its size with a
// little overshoot, and flyFrom (an offset in the object's own units; (0, 0): none) glides it in
// from there to its place over flySeconds, slowing to a stop there. start() sets the parameter
// true, so a binding can begin the effect.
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
  float growSeconds = 0;
  Vec2 flyFrom{0, 0};
  float flySeconds = 0.8f;

  void setBool(Name name, bool value);
  bool getBool(Name name) const;
  void start() { setBool(param, true); }
  void onStart() override;
  void onFrame() override;
  static TypeInfo describe();

 private:
  std::map<std::uint32_t, bool> values_;  // by Name id
  float clock_ = 0;
  Vec3 restScale_{1, 1, 1};
  Vec3 restPosition_{};
  bool running_ = false;
  void tweenIn();
};

}  // namespace playtree
