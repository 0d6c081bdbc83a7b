#include "services/background_audio.h"

#include <unordered_map>

#include "engine/components/audio_player.h"
#include "engine/runtime/engine.h"

namespace playtree::services {
namespace {

// The class-wide registration, one per engine: the game runs one engine, but tests run many in
// one process, and a handle must only ever be resolved against the engine whose objects it names.
// The registered component drops its entry when it is destroyed (its object is gone, so the entry
// would compare equal to none anyway); so no entry outlives its engine, and an engine that later
// reuses a freed engine's address never meets a stale handle.
using Registrations = std::unordered_map<const Engine*, ObjectRef>;

Registrations& instance() {
  static Registrations registered;
  return registered;
}

bool registeredMusicExists(const Engine& engine) {
  auto found = instance().find(&engine);
  return found != instance().end() && found->second;
}

// A copy's own player must not start the music a second time on its way out.
void silence(Object& copy) {
  for (auto& component : copy.components())
    if (auto* player = dynamic_cast<AudioPlayer*>(component.get())) player->playOnCreate = false;
}

}  // namespace

BackgroundAudio::~BackgroundAudio() {
  if (!self()) return;  // never placed on an object
  auto found = instance().find(&engine());
  if (found != instance().end() && found->second.get() == &object()) instance().erase(found);
}

void BackgroundAudio::onCreate() {
  // Decided before the object is marked: marking carries the whole root across loads, which a copy
  // placed under another object must not do to its root.
  if (registeredMusicExists(engine())) {
    silence(object());
    engine().destroy(self());
    return;
  }
  instance()[&engine()] = self();
  engine().keepAcrossLoads(self());
}

TypeInfo BackgroundAudio::describe() { return TypeBuilder<BackgroundAudio>("BackgroundAudio").build(); }

}  // namespace playtree::services
