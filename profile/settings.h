#pragma once
// What the grown-ups chose, kept in `settings.json` in the profile:
// `{"version": 1, "music": true, "musicVolume": 0.5, "sounds": true, "soundVolume": 1.0, "voice": true,
// "voiceVolume": 1.0}`.
// A field the file lacks keeps its default.
#include <filesystem>
#include <memory>
#include <optional>

namespace playtree {
class Log;
}

namespace playtree::profile {

class ProfileFile;

struct Settings {
  bool music = true;
  float musicVolume = 0.5f;
  bool sounds = true;
  float soundVolume = 1.0f;
  bool voice = true;  // the pictures' names said aloud
  float voiceVolume = 1.0f;
  friend bool operator==(const Settings&, const Settings&) = default;
};

class SettingsStore {
 public:
  SettingsStore(const std::optional<std::filesystem::path>& folder, Log& log);
  ~SettingsStore();
  void load();
  const Settings& settings() const { return settings_; }
  void change(const Settings& settings);  // kept at once

 private:
  std::unique_ptr<ProfileFile> file_;  // held apart, so this header needs no JSON library
  Settings settings_;
};

}  // namespace playtree::profile
