/*
 * Pays out a level's win once, then fades the tagged objects over the frames that follow.
 * celebrate() does the immediate rewards in one call and only arms the fade, by filling fading_
 * and fadeLeft_. onFrame() runs the time down, scales the alphas through fade(), and at zero
 * deactivates the objects and drops the list.
 */
#include "activities/celebration.h"

#include <algorithm>

#include "activities/activity_support.h"
#include "engine/components/audio_player.h"
#include "engine/components/sprite_renderer.h"
#include "engine/components/text.h"
#include "engine/core/trace_line.h"
#include "engine/runtime/level_wins.h"
#include "engine/runtime/world.h"

namespace playtree::activities {

void Celebration::celebrate() {
  if (celebrated) return;
  // Set before the bindings run, so one that leads back here returns at once instead of repeating
  // the rewards.
  celebrated = true;
  World& e = world();
  if (e.tracing()) e.trace("win", {{"scene", e.scenePath()}, {"activity", activity}});
  if (auto* wins = e.service<LevelWins>()) wins->levelWon(e.scenePath());
  if (!winSound.empty()) playOneShot(e, winSound, {0, 0, 0}, 1.0f, object());
  if (AnimationController* animator = prize.component()) animator->setBool(kWinParameter, true);
  for (const Binding& binding : onWin) e.invoke(binding);
  if (!fadeTag.empty()) {
    fading_ = e.findWithTag(fadeTag);
    fadeLeft_ = kFadeSeconds;
  }
}

void Celebration::onFrame() {
  if (fadeLeft_ <= 0) return;
  const float before = fadeLeft_;
  fadeLeft_ = std::max(0.0f, fadeLeft_ - world().time().delta());
  // The share is relative to the previous frame, so each colour fades from its own alpha: with
  // frames of 0.15 s, 0.45 / 0.6 gives 0.75, then 0.30 / 0.45 gives 0.667, together half the
  // start.
  fade(fadeLeft_ / before);
  if (fadeLeft_ > 0) return;
  for (const ObjectRef& ref : fading_)
    if (Object* o = ref.get()) o->setActive(false);
  fading_.clear();
}

// Scales every faded colour's alpha by `share`: over the fade, the shares multiply down to none.
void Celebration::fade(float share) {
  for (const ObjectRef& ref : fading_) {
    Object* o = ref.get();
    if (!o) continue;
    for (const auto& c : o->components()) {
      if (auto* sprite = dynamic_cast<SpriteRenderer*>(c.get())) sprite->color.a *= share;
      else if (auto* text = dynamic_cast<Text*>(c.get())) text->color.a *= share;
    }
  }
}

TypeInfo Celebration::describe() {
  return TypeBuilder<Celebration>("Celebration")
      .field("activity", &Celebration::activity)
      .field("winSound", &Celebration::winSound)
      .field("prize", &Celebration::prize, "AnimationController")
      .field("fadeTag", &Celebration::fadeTag)
      .field("onWin", &Celebration::onWin)
      .field("celebrated", &Celebration::celebrated)
      .operation("celebrate", &Celebration::celebrate)
      .build();
}

}  // namespace playtree::activities
