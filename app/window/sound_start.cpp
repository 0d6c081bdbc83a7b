/*
 * Builds a function that loads the sound module only when called, looks up its entry and has that
 * open the backend; a failed load or lookup gives null and a reason.
 */
#include "app/window/sound_start.h"

#include <dlfcn.h>

#include <filesystem>

#include "app/program_folder.h"

namespace playtree::app {
namespace {

std::string loaderError() {
  // dlerror gives null when no error is pending, and a std::string must not be built from null.
  const char* error = dlerror();
  return error ? error : "no reason given";
}

}  // namespace

SoundStart soundFromModule() {
  return [](const SoundWarning& warn, std::string& problem) -> std::unique_ptr<AudioBackend> {
    const std::filesystem::path file = programFolder() / kSoundModuleFile;
    // Never unloaded: the backend's code is in it, and it lives until the run ends.
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      problem =
          "no sound, the game runs silent: cannot load the sound module \"" + file.string() + "\": " + loaderError();
      return nullptr;
    }
    auto entry = reinterpret_cast<SoundModuleEntry>(dlsym(module, kSoundModuleEntry));
    if (!entry) {
      problem =
          "no sound, the game runs silent: the sound module \"" + file.string() + "\" has no " + kSoundModuleEntry;
      return nullptr;
    }
    // The entry passes ownership out as a raw pointer, taken up again here; null stays null.
    return std::unique_ptr<AudioBackend>(entry(warn, problem));
  };
}

}  // namespace playtree::app
