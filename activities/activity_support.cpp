#include "activities/activity_support.h"

#include "engine/components/camera.h"
#include "engine/runtime/engine.h"

namespace playtree::activities {

ComponentRef<AudioPlayer> cameraAudioPlayer(Engine& engine) {
  Camera* camera = engine.mainCamera();
  if (!camera || !camera->object().get<AudioPlayer>()) return {};
  return ComponentRef<AudioPlayer>(camera->self());
}

void playClip(const ComponentRef<AudioPlayer>& player, const AssetPath& clip) {
  AudioPlayer* audio = player.component();
  if (!audio) return;
  audio->clip = clip;
  audio->play();
}

void warnIncomplete(const Component& component, const std::string& problem) {
  Engine& engine = component.engine();
  engine.log().warningOnce("scene \"" + engine.scenePath() + "\": " + component.type().name + " on \"" +
                           component.object().name + "\": " + problem);
}

}  // namespace playtree::activities
