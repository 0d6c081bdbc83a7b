#include "services/background_audio.h"

#include "engine/components/audio_player.h"
#include "engine/runtime/world.h"

namespace playtree::services {
namespace {

// The music object that survives loads, one per world. Its handle becomes none when the object
// is destroyed, so a later scene's copy takes over.
struct RegisteredMusic {
  ObjectRef object;
};

// A copy's own player must not start the music a second time on its way out.
void silence(Object& copy) {
  for (auto& component : copy.components())
    if (auto* player = dynamic_cast<AudioPlayer*>(component.get())) player->playOnCreate = false;
}

}  // namespace

void BackgroundAudio::onCreate() {
  // Decided before the object is marked: marking carries the whole root across loads, which a copy
  // placed under another object must not do to its root.
  ObjectRef& registered = world().shared<RegisteredMusic>().object;
  if (registered) {
    silence(object());
    world().destroy(self());
    return;
  }
  registered = self();
  world().keepAcrossLoads(self());
}

TypeInfo BackgroundAudio::describe() { return TypeBuilder<BackgroundAudio>("BackgroundAudio").build(); }

}  // namespace playtree::services
