/*
 * Keeps boolean parameters by name id and, once a frame, turns the one named by `param` into a
 * scale pulse and a run of sprite frames. setBool records and traces a value without touching the
 * object; onFrame compares that value with running_ to find where a run starts and ends, and both
 * effects read the same clock_.
 */
#include "engine/components/animation_controller.h"

#include <cmath>

#include "engine/components/sprite_renderer.h"
#include "engine/core/trace_line.h"
#include "engine/runtime/world.h"

namespace playtree {

void AnimationController::setBool(Name name, bool value) {
  values_[name.id()] = value;
  if (world().tracing())
    world().trace("animator", {{"object", object().name}, {"param", name.text()}, {"value", value}});
}

bool AnimationController::getBool(Name name) const {
  auto found = values_.find(name.id());
  return found != values_.end() && found->second;
}

void AnimationController::onStart() {
  restScale_ = object().localScale();
  if (popIn) object().setLocalScale({0, 0, 0});
}

void AnimationController::onFrame() {
  if (param.empty()) return;
  bool on = getBool(param);
  if (on && !running_) {
    // With popIn the live scale may still be the zero set in onStart, so the scale saved there is
    // kept; otherwise it is read afresh, so a change made between runs survives.
    if (!popIn) restScale_ = object().localScale();
    object().setLocalScale(restScale_);
    clock_ = 0;
  }
  if (!on && running_) object().setLocalScale(restScale_);
  running_ = on;
  if (!on) return;
  clock_ += world().time().delta();
  if (pulse != 0) {
    // With pulse 0.1 and pulseRate 1.5, clock_ = 1/6 s is a quarter cycle, so k peaks at 1.1.
    float k = 1 + pulse * std::sin(clock_ * pulseRate * 6.2831853f);
    object().setLocalScale({restScale_.x * k, restScale_.y * k, restScale_.z});
  }
  if (!frames.empty())
    if (auto* sprite = object().get<SpriteRenderer>()) {
      // At frameRate 8 with 3 frames, clock_ 0.5 gives 4 % 3, so frame 1 shows.
      auto index = static_cast<std::size_t>(clock_ * frameRate) % frames.size();
      sprite->sprite = Sprite{frames[index].path, std::nullopt};
    }
}

TypeInfo AnimationController::describe() {
  return TypeBuilder<AnimationController>("AnimationController")
      .field("param", &AnimationController::param)
      .field("pulse", &AnimationController::pulse)
      .field("pulseRate", &AnimationController::pulseRate)
      .field("frames", &AnimationController::frames)
      .field("frameRate", &AnimationController::frameRate)
      .field("popIn", &AnimationController::popIn)
      .build();
}

}  // namespace playtree
