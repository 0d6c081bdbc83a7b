/*
 * Plays an effect on its object while one named boolean is true. setBool just stores the value;
 * onFrame compares it with running_ to find where a run starts and ends, so off and on again
 * between two frames does not restart it. All motion is computed from clock_, the seconds since
 * the run began, and from the rest scale and position, so nothing drifts from frame to frame.
 */
#include "engine/components/animation_controller.h"

#include <cmath>

#include "engine/components/sprite_renderer.h"
#include "engine/core/trace_line.h"
#include "engine/runtime/world.h"

namespace playtree {
namespace {

// 0 to 1 over t from 0 to 1, passing 1 by about a tenth before settling: a throw that lands.
float easeOutBack(float t) {
  if (t >= 1) return 1;
  constexpr float kBack = 1.7f;
  const float u = t - 1;
  // Highest near t = 0.58, at about 1.1.
  return 1 + (kBack + 1) * u * u * u + kBack * u * u;
}

// 0 to 1 over t from 0 to 1, slowing to a stop: a glide that lands without passing its place.
float easeOutCubic(float t) {
  if (t >= 1) return 1;
  const float u = 1 - t;
  return 1 - u * u * u;
}

}  // namespace

void AnimationController::setBool(Name name, bool value) {
  values_[name.id()] = value;
  if (world().tracing())
    world().trace("animator", {{"object", object().name}, {"param", name.text()}, {"value", value}});
}

bool AnimationController::getBool(Name name) const {
  auto found = values_.find(name.id());
  // A parameter never set reads as false.
  return found != values_.end() && found->second;
}

void AnimationController::onStart() {
  restScale_ = object().localScale();
  restPosition_ = object().localPosition();
  if (popIn) object().setLocalScale({0, 0, 0});
}

void AnimationController::onFrame() {
  if (param.empty()) return;
  bool on = getBool(param);
  if (on && !running_) {
    // With popIn the scale is zero by now, so the one kept by onStart is used; otherwise a scale
    // changed between runs is taken up.
    if (!popIn) restScale_ = object().localScale();
    object().setLocalScale(restScale_);
    clock_ = 0;
  }
  // The end of a run puts the size back, also with popIn, so the object stays visible. The sprite
  // keeps its last frame.
  if (!on && running_) {
    object().setLocalScale(restScale_);
    if (flyFrom.x != 0 || flyFrom.y != 0) object().setLocalPosition(restPosition_);  // a flight cut short lands
  }
  running_ = on;
  if (!on) return;
  clock_ += world().time().delta();
  if (pulse != 0 || growSeconds > 0) {
    float k = 1 + pulse * std::sin(clock_ * pulseRate * 6.2831853f);
    if (growSeconds > 0) k *= easeOutBack(clock_ / growSeconds);
    object().setLocalScale({restScale_.x * k, restScale_.y * k, restScale_.z});
  }
  tweenIn();
  if (!frames.empty())
    if (auto* sprite = object().get<SpriteRenderer>()) {
      // Loops: 1.3 s at 8 frames a second is frame 10, which of 4 pictures shows index 2.
      auto index = static_cast<std::size_t>(clock_ * frameRate) % frames.size();
      sprite->sprite = Sprite{frames[index].path, std::nullopt};
    }
}

void AnimationController::tweenIn() {
  if ((flyFrom.x == 0 && flyFrom.y == 0) || flySeconds <= 0) return;
  // The share of the offset still to go: halfway through the time it is 0.125, so an offset of 100
  // has 12.5 left.
  const float left = 1 - easeOutCubic(clock_ / flySeconds);
  object().setLocalPosition({restPosition_.x + flyFrom.x * left, restPosition_.y + flyFrom.y * left, restPosition_.z});
}

TypeInfo AnimationController::describe() {
  return TypeBuilder<AnimationController>("AnimationController")
      .field("param", &AnimationController::param)
      .field("pulse", &AnimationController::pulse)
      .field("pulseRate", &AnimationController::pulseRate)
      .field("frames", &AnimationController::frames)
      .field("frameRate", &AnimationController::frameRate)
      .field("popIn", &AnimationController::popIn)
      .field("growSeconds", &AnimationController::growSeconds)
      .field("flyFrom", &AnimationController::flyFrom)
      .field("flySeconds", &AnimationController::flySeconds)
      .operation("start", &AnimationController::start)
      .build();
}

}  // namespace playtree
