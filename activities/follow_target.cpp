/*
 * Moves the object towards one chosen entry of traget each frame. onFrame() asks target() for the
 * goal, runs each followed axis through getValue(), writes the position back and then tests the
 * distance. getValue() picks the step function by followMethod and feeds it the frame's time.
 * Nothing moves while isRunning is off, which lets other components pause it.
 */
#include "activities/follow_target.h"

#include <string>

#include "activities/activity_support.h"
#include "activities/follow_methods.h"
#include "engine/runtime/world.h"

namespace playtree::activities {

void FollowTarget::onStart() {
  // The empty slot makes the default index 0 valid, so a follower without targets stays still
  // quietly and is not warned about as out of range.
  if (traget.empty()) traget.emplace_back();
}

Object* FollowTarget::target() const {
  // Negative numbers are ruled out before the cast to an unsigned size.
  if (tragetIndex < 0 || static_cast<std::size_t>(tragetIndex) >= traget.size()) {
    warnIncomplete(*this,
                   "tragetIndex " + std::to_string(tragetIndex) + " is outside traget (" +
                       std::to_string(traget.size()) + " slots); the object stays where it is");
    return nullptr;
  }
  return traget[static_cast<std::size_t>(tragetIndex)].get();
}

void FollowTarget::onFrame() {
  if (!isRunning) return;
  Object* goal = target();
  if (!goal) return;
  // Reaching the target does not by itself stop the following; both flags must be set.
  if (reachedTarget && stopFollowAfterReachTarget) return;
  Vec3 here = object().worldPosition();
  Vec3 there = goal->worldPosition();
  // Axis order matters: SMOOTH_DAMP hands its velocity from x to y to z.
  xpos = followX ? getValue(here.x, there.x) : here.x;
  ypos = followY ? getValue(here.y, there.y) : here.y;
  zpos = followZ ? getValue(here.z, there.z) : here.z;
  object().setWorldPosition({xpos, ypos, zpos});
  // Axes that are not followed count too: with the default offset of 0.1, a lasting depth gap of 1
  // keeps this from being reached however close x and y come.
  if (distance(there, {xpos, ypos, zpos}) <= tragetDistanceOffset) reachedTarget = true;
}

float FollowTarget::getValue(float current, float goal) {
  const FrameTime& time = world().time();
  // The same speed means different things: at 10 with a frame of 0.02 s, LERP covers a fifth of
  // the gap, MOVE_TOWARD goes up to 0.2 units, and SMOOTH_DAMP takes it as ten seconds of
  // smoothing.
  switch (followMethod) {
    case FollowMethod::LERP:
      return lerpToward(current, goal, speed, time.delta());
    case FollowMethod::SMOOTH_DAMP:
      return smoothDampToward(current, goal, smoothDampVelocity, speed, time.delta());
    case FollowMethod::SMOOTH_STEP:
      return smoothStepToward(current, goal, speed, time.smoothDelta());
    case FollowMethod::MOVE_TOWARD:
      return moveToward(current, goal, speed, time.smoothDelta());
  }
  return current;  // a number outside the enumeration, from a scene file, moves nothing
}

TypeInfo FollowTarget::describe() {
  return TypeBuilder<FollowTarget>("FollowTarget")
      .field("traget", &FollowTarget::traget)
      .field("tragetDistanceOffset", &FollowTarget::tragetDistanceOffset)
      .field("reachedTarget", &FollowTarget::reachedTarget)
      .field("isRunning", &FollowTarget::isRunning)
      .field("stopFollowAfterReachTarget", &FollowTarget::stopFollowAfterReachTarget)
      .field("speed", &FollowTarget::speed)
      .field("followX", &FollowTarget::followX)
      .field("followY", &FollowTarget::followY)
      .field("followZ", &FollowTarget::followZ)
      .field("tragetIndex", &FollowTarget::tragetIndex)
      .field("xpos", &FollowTarget::xpos)
      .field("ypos", &FollowTarget::ypos)
      .field("zpos", &FollowTarget::zpos)
      .field("smoothDampVelocity", &FollowTarget::smoothDampVelocity)
      .field("followMethod", &FollowTarget::followMethod, {"LERP", "SMOOTH_DAMP", "SMOOTH_STEP", "MOVE_TOWARD"})
      .build();
}

}  // namespace playtree::activities
