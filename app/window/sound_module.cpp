// The sound module, playtree-sound.so: the mixer, loaded by the window once its first frame is
// shown (app/window/sound_start.h).
#include "app/window/sound_start.h"
#include "engine/audio/sdl_mixer_audio.h"

extern "C" __attribute__((visibility("default"))) playtree::AudioBackend* playtree_open_sound(
    const playtree::app::SoundWarning& warn, std::string& problem) {
  return playtree::openMixerAudio(warn, problem).release();
}

// The entry has the type the loader casts it to.
static_assert(std::is_same_v<decltype(&playtree_open_sound), playtree::app::SoundModuleEntry>);
