/*
 * Computes one frame's step for a single coordinate; the functions hold no state, and the damped
 * one keeps its velocity with the caller.
 */
#include "activities/follow_methods.h"

#include <algorithm>
#include <cmath>

namespace playtree::activities {
namespace {

float clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

}  // namespace

float lerpToward(float current, float target, float rate, float dt) {
  float t = clamp01(rate * dt);
  // current + (target − current) × 1 can miss the target by a rounding step.
  if (t >= 1) return target;
  return current + (target - current) * t;
}

float smoothDampToward(float current, float target, float& velocity, float smoothTime, float dt) {
  float s = std::max(smoothTime, 0.0001f);
  float w = 2 / s;
  float u = w * dt;
  // Approximates e to the power −u without calling exp. From 0 towards 10 at rest, with smoothTime
  // 1 and dt 0.5, u is 1, k about 0.368 and the result about 2.63.
  float k = 1 / (1 + u + 0.48f * u * u + 0.235f * u * u * u);
  float change = current - target;
  float temp = (velocity + w * change) * dt;
  velocity = (velocity - w * temp) * k;
  float result = target + (change + temp) * k;
  // Going up from 0 to 10, a result of 10.2 makes both sides true, so the step has passed the
  // target.
  if ((target - current > 0) == (result > target)) {
    velocity = 0;
    return target;
  }
  return result;
}

float smoothStepToward(float current, float target, float rate, float dt) {
  float t = clamp01(rate * dt);
  // Slow at both ends: t = 0.25 gives h of about 0.156, and t = 0.5 gives 0.5.
  float h = 3 * t * t - 2 * t * t * t;
  return target * h + current * (1 - h);
}

float moveToward(float current, float target, float speed, float dt) {
  float step = speed * dt;
  float gap = target - current;
  if (std::abs(gap) <= step) return target;
  return gap > 0 ? current + step : current - step;
}

}  // namespace playtree::activities
