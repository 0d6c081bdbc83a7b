#pragma once
// The follower's four ways of moving one coordinate toward its target in one frame.
namespace playtree::activities {

// Covers the fraction rate × dt (clamped to [0, 1]) of the gap; a fraction of 1 lands exactly.
float lerpToward(float current, float target, float rate, float dt);

// Critically damped smoothing over smoothTime seconds with no speed limit. `velocity` is read
// and written back; a step that would pass the target ends on it with the velocity at zero.
float smoothDampToward(float current, float target, float& velocity, float smoothTime, float dt);

// Covers the eased fraction h = 3t² − 2t³ of the gap, t = rate × dt clamped to [0, 1].
float smoothStepToward(float current, float target, float rate, float dt);

// Moves at most speed × dt, ending exactly on the target.
float moveToward(float current, float target, float speed, float dt);

}  // namespace playtree::activities
