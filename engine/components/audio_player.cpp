#include "engine/components/audio_player.h"

#include <filesystem>

#include "engine/audio/audio_backend.h"
#include "engine/audio/sound_levels.h"
#include "engine/core/trace_line.h"
#include "engine/runtime/content_warning.h"
#include "engine/runtime/world.h"

namespace playtree {
namespace {

void traceSound(World& world, const Object& object, const AssetPath& clip, const char* action) {
  if (!world.tracing()) return;
  world.trace("sound",
              {{"object", object.name},
               {"clip", clip.empty() ? TraceValue(nullptr) : TraceValue(std::string_view(clip.path))},
               {"action", action}});
}

// Checks the clip's file once per play; a missing one is a warning and the game goes on silent.
// The warning names the player where one plays the clip, else the object a one-shot sounds at.
std::string clipFile(World& world, const AssetPath& clip, const Object& source, const Component* player) {
  std::string file = world.assetFile(clip.path);  // empty for a refused path, already named
  std::error_code ec;
  if (file.empty()) return {};
  if (!std::filesystem::is_regular_file(file, ec)) {
    std::string text = "the asset \"" + clip.path + "\" does not exist";
    world.log().warningOnce(player ? problemOf(*player, "clip", std::move(text))
                                   : problemOf(world, source, std::move(text)));
    return {};
  }
  return file;
}

SoundLevel levelOf(const World& world, const Object& source) {
  const SoundLevels* levels = world.service<SoundLevels>();
  return levels ? levels->levelFor(source) : SoundLevel{};
}

// An object on its way out (a later copy of the music removing itself as its scene is created)
// must not make a sound, not even for the one frame it still exists.
bool leaving(const Object& object) {
  for (const Object* o = &object; o; o = o->parent().get())
    if (o->destroyRequested()) return true;
  return false;
}

}  // namespace

AudioPlayer::~AudioPlayer() { world().audio().forget(this); }

void AudioPlayer::onCreate() {
  if (playOnCreate && !leaving(object())) play();
}

void AudioPlayer::play() {
  const SoundLevel level = levelOf(world(), object());
  if (!level.on) return world().audio().stop(this);
  traceSound(world(), object(), clip, "play");
  if (clip.empty()) {
    world().audio().stop(this);
    return;
  }
  std::string file = clipFile(world(), clip, object(), this);
  if (file.empty()) return world().audio().stop(this);
  world().audio().play({this, file, loop, volume * level.volume});
}

void AudioPlayer::stop() {
  traceSound(world(), object(), clip, "stop");
  world().audio().stop(this);
}

void playOneShot(World& world, const AssetPath& clip, Vec3 at, float volume, const Object& source) {
  const SoundLevel level = levelOf(world, source);
  if (!level.on) return;
  traceSound(world, source, clip, "oneshot");
  if (clip.empty()) return;
  std::string file = clipFile(world, clip, source, nullptr);
  if (!file.empty()) world.audio().oneShot(file, at, volume * level.volume);
}

TypeInfo AudioPlayer::describe() {
  return TypeBuilder<AudioPlayer>("AudioPlayer")
      .field("clip", &AudioPlayer::clip)
      .field("loop", &AudioPlayer::loop)
      .field("volume", &AudioPlayer::volume)
      .field("playOnCreate", &AudioPlayer::playOnCreate)
      .operation("play", &AudioPlayer::play)
      .operation("stop", &AudioPlayer::stop)
      .build();
}

}  // namespace playtree
