/*
 * The two audio helpers look their component up at each call and do nothing when it is missing, so
 * callers need no check first; warnIncomplete() passes a warning to the world's log.
 */
#include "activities/activity_support.h"

#include "engine/components/camera.h"
#include "engine/runtime/content_warning.h"
#include "engine/runtime/world.h"

namespace playtree::activities {

ComponentRef<AudioPlayer> cameraAudioPlayer(World& world) {
  Camera* camera = world.mainCamera();
  if (!camera || !camera->object().get<AudioPlayer>()) return {};
  return ComponentRef<AudioPlayer>(camera->self());
}

void playClip(const ComponentRef<AudioPlayer>& player, const AssetPath& clip) {
  AudioPlayer* audio = player.component();
  if (!audio) return;
  // The clip is set first because play() is given none.
  audio->clip = clip;
  audio->play();
}

void warnIncomplete(const Component& component, const std::string& problem) {
  component.world().log().warningOnce(problemOf(component, "", problem));
}

}  // namespace playtree::activities
