#include "services/background_audio.h"

#include "engine/runtime/world.h"

namespace playtree::services {
namespace {

// The music object that survives loads, one per world. Its handle becomes none when the object
// is destroyed, so a later scene's copy takes over.
struct RegisteredMusic {
  ObjectRef object;
};

}  // namespace

void BackgroundAudio::onLoaded() {
  // Decided before the object is marked: marking carries the whole root across loads, which a copy
  // placed under another object must not do to its root.
  ObjectRef& registered = world().shared<RegisteredMusic>().object;
  if (registered) {
    // Marked before any creation step: its AudioPlayer, wherever it is listed, sees an object on
    // its way out and does not start.
    world().destroy(self());
    return;
  }
  registered = self();
  world().keepAcrossLoads(self());
}

TypeInfo BackgroundAudio::describe() { return TypeBuilder<BackgroundAudio>("BackgroundAudio").build(); }

}  // namespace playtree::services
