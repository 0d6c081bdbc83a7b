/*
 * Turns taps in the corner into changes of the PlayerSettings and ProgressStore services, looked
 * up in the world at each use. The controls keep no copy of the state: SoundSwitch and VolumeStep
 * change the settings first and then redraw from what the settings say. What is shown or hidden
 * goes through setActive().
 */
#include "profile/corner_controls.h"

#include "engine/components/sprite_renderer.h"
#include "engine/runtime/world.h"
#include "profile/game_text.h"
#include "profile/progress_store.h"

namespace playtree::profile {
namespace {

// In the order of SoundKind's values; a new kind needs its name here at the same place.
const std::vector<std::string> kSoundNames{"MUSIC", "SOUNDS", "VOICE"};

// A reference that leads to no object is passed over, so a scene may leave one unset.
void setActive(const ObjectRef& ref, bool active) {
  if (Object* o = ref.get()) o->setActive(active);
}

}  // namespace

void GrownUpsCorner::open() { setActive(panel, true); }

void GrownUpsCorner::close() { setActive(panel, false); }

TypeInfo GrownUpsCorner::describe() {
  return TypeBuilder<GrownUpsCorner>("GrownUpsCorner")
      .field("panel", &GrownUpsCorner::panel)
      .operation("open", &GrownUpsCorner::open)
      .operation("close", &GrownUpsCorner::close)
      .build();
}

void SoundSwitch::toggle() {
  PlayerSettings* settings = world().service<PlayerSettings>();
  if (!settings) return;
  settings->setOn(sound, !settings->isOn(sound));
  show();
}

void SoundSwitch::show() {
  const PlayerSettings* settings = world().service<PlayerSettings>();
  // Without settings the mark is hidden, as for a sound that is on.
  setActive(offMark, settings && !settings->isOn(sound));
}

TypeInfo SoundSwitch::describe() {
  return TypeBuilder<SoundSwitch>("SoundSwitch")
      .field("sound", &SoundSwitch::sound, kSoundNames)
      .field("offMark", &SoundSwitch::offMark)
      .operation("toggle", &SoundSwitch::toggle)
      .build();
}

void VolumeStep::choose() {
  PlayerSettings* settings = world().service<PlayerSettings>();
  if (!settings) return;
  settings->setVolume(sound, volume);
  // One choice can change the tint of the other steps of the same sound: going from 0.8 to 0.5
  // unlights those at 0.6 and 0.8. Steps of other sounds are left alone.
  world().forEachActive<VolumeStep>([&](VolumeStep& step) {
    if (step.sound == sound) step.show();
  });
}

// The slack of 0.005 is half a hundredth: a step of 0.333 still lights when the file gives back
// 0.33, since 0.333 is below 0.335, while a step of 0.34 stays unlit.
void VolumeStep::show() {
  const PlayerSettings* settings = world().service<PlayerSettings>();
  auto* sprite = object().get<SpriteRenderer>();
  if (!settings || !sprite) return;
  // Volumes come back from the file rounded to hundredths.
  sprite->color = volume <= settings->volume(sound) + 0.005f ? litColor : unlitColor;
}

TypeInfo VolumeStep::describe() {
  return TypeBuilder<VolumeStep>("VolumeStep")
      .field("sound", &VolumeStep::sound, kSoundNames)
      .field("volume", &VolumeStep::volume)
      .field("litColor", &VolumeStep::litColor)
      .field("unlitColor", &VolumeStep::unlitColor)
      .operation("choose", &VolumeStep::choose)
      .build();
}

void StartAgain::ask() {
  // Hides the notice of an earlier clearing, so that it does not stand beside the new question.
  setActive(cleared, false);
  // Comes before the texts are refreshed, because that pass visits active components only and the
  // question belongs to what is switched on here.
  setActive(confirmation, true);
  // The question counts the finished levels as they are now.
  world().forEachActive<GameText>([](GameText& text) { text.show(); });
}

void StartAgain::confirm() {
  if (auto* progress = world().service<ProgressStore>()) progress->clear();
  setActive(confirmation, false);
  setActive(cleared, true);
}

void StartAgain::cancel() { setActive(confirmation, false); }

TypeInfo StartAgain::describe() {
  return TypeBuilder<StartAgain>("StartAgain")
      .field("confirmation", &StartAgain::confirmation)
      .field("cleared", &StartAgain::cleared)
      .operation("ask", &StartAgain::ask)
      .operation("confirm", &StartAgain::confirm)
      .operation("cancel", &StartAgain::cancel)
      .build();
}

}  // namespace playtree::profile
