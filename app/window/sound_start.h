#pragma once
// Where the window's sound comes from once its first frame is on screen. On the desktop it is the
// sound module, playtree-sound.so beside the media program, so the mixer and its codecs (about 25
// libraries) load only then; where everything is linked into one program (the browser, tests),
// it is openMixerAudio itself.
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"

namespace playtree::app {

using SoundWarning = std::function<void(const std::string&)>;
// The backend, or none; when the game is silent, `problem` says why. Warnings about clips that
// cannot be played go to `warn`.
using SoundStart = std::function<std::unique_ptr<AudioBackend>(const SoundWarning& warn, std::string& problem)>;

// The module's one entry, and its name and file.
using SoundModuleEntry = AudioBackend* (*)(const SoundWarning& warn, std::string& problem);
inline constexpr const char* kSoundModuleEntry = "playtree_open_sound";
inline constexpr const char* kSoundModuleFile = "playtree-sound.so";

// Loads the sound module from the running program's folder.
SoundStart soundFromModule();

}  // namespace playtree::app
