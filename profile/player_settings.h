#pragma once
// The grown-ups' settings as the game hears them: the engine asks it how loud each sound plays
// (the music is what the object carrying BackgroundAudio plays, the voice what the game's Voice
// says; every other sound is an effect),
// and a change is kept in the profile and heard at once: music switched off stops, switched on
// starts again, and its volume follows while it plays. Effects take a change from their next play.
#include <cstdint>
#include <string_view>

#include "engine/audio/sound_levels.h"
#include "profile/settings.h"

namespace playtree {
class World;
}

namespace playtree::profile {

// Which sound a grown-ups' corner control sets, as scene files name it.
enum class SoundKind : std::int32_t { MUSIC, SOUNDS, VOICE };

class PlayerSettings final : public SoundLevels {
 public:
  PlayerSettings(World& world, const std::optional<std::filesystem::path>& folder);
  void load() { store_.load(); }
  const Settings& settings() const { return store_.settings(); }
  void change(const Settings& wanted);
  void retry() { store_.retry(); }  // see SettingsStore::retry
  // See SettingsStore::sync; another copy's change is heard at once, as one made here.
  void sync();

  bool isOn(SoundKind kind) const;
  float volume(SoundKind kind) const;
  void setOn(SoundKind kind, bool on);
  void setVolume(SoundKind kind, float volume);
  // The language chosen on "Languages", kept only in a profile folder: a run without one (every
  // headless test) keeps the English Play.
  void rememberEdition(std::string_view code);

  SoundLevel levelFor(const Object& source) const override;

 private:
  void applyToMusic(const Settings& before);

  World& world_;
  SettingsStore store_;
};

}  // namespace playtree::profile
