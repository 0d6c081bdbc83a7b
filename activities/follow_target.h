#pragma once
// Pulls its object toward a target object every frame, axis by axis, by one of four methods,
// and records when the object has come within reach. The matching controller switches it off
// while a piece is dragged and on again so that a dropped piece glides home.
#include <cstdint>
#include <vector>

#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

namespace playtree::activities {

class FollowTarget : public Component {
 public:
  enum class FollowMethod : std::int32_t { LERP, SMOOTH_DAMP, SMOOTH_STEP, MOVE_TOWARD };

  std::vector<ObjectRef> traget;      // the targets; empty until set-up gives it one empty slot
  float tragetDistanceOffset = 0.1f;  // reach distance in world units, measured in three dimensions
  bool reachedTarget = false;         // never cleared here
  bool isRunning = true;
  bool stopFollowAfterReachTarget = false;
  float speed = 10;  // a rate, a smoothing time or a speed, by method
  bool followX = false;
  bool followY = false;
  bool followZ = false;
  std::int32_t tragetIndex = 0;
  float xpos = 0;  // this frame's computed coordinates
  float ypos = 0;
  float zpos = 0;
  float smoothDampVelocity = 0;  // one value shared by the three axes, carried across frames
  FollowMethod followMethod = FollowMethod::LERP;

  void onStart() override;
  void onFrame() override;
  static TypeInfo describe();

 private:
  // None for an empty slot, a destroyed object or an index off the list (warned once).
  Object* target() const;
  float getValue(float current, float target);
};

}  // namespace playtree::activities
