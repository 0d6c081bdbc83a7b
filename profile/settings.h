#pragma once
// What the grown-ups chose, kept in `settings.json` in the profile:
// `{"version": 1, "music": true, "musicVolume": 0.5, "sounds": true, "soundVolume": 1.0, "voice": true,
// "voiceVolume": 1.0}`, and `"edition": "<code>"` once a language was chosen. A field the file lacks
// keeps its default; an edition that is no language code is one warning and reads as none. Copies of
// the game on one profile share the file per field: a save writes this copy's changed fields over
// what the file holds then, and keeps every other key, those of fields this build does not know
// included. A save that cannot be made now is made later.
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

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
  std::string edition;  // the language code chosen on "Languages"; empty: none yet
  bool voice = true;    // the pictures' names said aloud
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
  // Saves what an earlier save could not, at most once a second; called every frame.
  void retry();
  // Saves what is unsaved without waiting for the lock (kept for later when it is taken), or else
  // takes in the fields the file holds now, another copy's changes too.
  void sync();
  bool unsaved() const;
  bool keptInProfile() const;  // false: nothing outlives the run

 private:
  void save(std::chrono::milliseconds patience);

  std::unique_ptr<ProfileFile> file_;  // held apart, so this header needs no JSON library
  Log& log_;
  Settings settings_;
  std::set<std::string, std::less<>> changed_;  // the keys of fields changed here since the last save
  std::chrono::steady_clock::time_point lastTry_;
};

}  // namespace playtree::profile
