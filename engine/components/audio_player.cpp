#include "engine/components/audio_player.h"

#include <filesystem>

#include "engine/audio/sound_levels.h"
#include "engine/runtime/engine.h"

namespace playtree {
namespace {

void traceSound(Engine& engine, const Object& object, const AssetPath& clip, const char* action) {
  if (!engine.trace().enabled()) return;
  engine.trace().emit("sound", {{"object", object.name}, {"clip", clip.empty() ? TraceValue(nullptr) : TraceValue(std::string_view(clip.path))}, {"action", action}});
}

// Checks the clip's file once per play; a missing one is a warning and the game goes on silent.
std::string clipFile(Engine& engine, const AssetPath& clip) {
  std::string file = engine.assetFile(clip.path);  // empty for a refused path, already named
  std::error_code ec;
  if (file.empty()) return {};
  if (!std::filesystem::is_regular_file(file, ec)) {
    engine.log().warningOnce("sound not found: \"" + clip.path + "\"");
    return {};
  }
  return file;
}

SoundLevel levelOf(const Engine& engine, const Object& source) {
  const SoundLevels* levels = engine.service<SoundLevels>();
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

AudioPlayer::~AudioPlayer() { engine().audio().forget(this); }

void AudioPlayer::onCreate() {
  if (playOnCreate && !leaving(object())) play();
}

void AudioPlayer::play() {
  const SoundLevel level = levelOf(engine(), object());
  if (!level.on) return engine().audio().stop(this);
  traceSound(engine(), object(), clip, "play");
  if (clip.empty()) {
    engine().audio().stop(this);
    return;
  }
  std::string file = clipFile(engine(), clip);
  if (file.empty()) return engine().audio().stop(this);
  engine().audio().play({this, file, loop, volume * level.volume});
}

void AudioPlayer::stop() {
  traceSound(engine(), object(), clip, "stop");
  engine().audio().stop(this);
}

void playOneShot(Engine& engine, const AssetPath& clip, Vec3 at, float volume, const Object& source) {
  const SoundLevel level = levelOf(engine, source);
  if (!level.on) return;
  traceSound(engine, source, clip, "oneshot");
  if (clip.empty()) return;
  std::string file = clipFile(engine, clip);
  if (!file.empty()) engine.audio().oneShot(file, at, volume * level.volume);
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
