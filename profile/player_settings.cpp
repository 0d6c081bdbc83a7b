/*
 * Joins the stored settings to the sound that is playing. Each setter copies the current settings,
 * alters one field and passes the whole to change(), which stores it and then lets applyToMusic()
 * act on the difference. sync() ends the same way after the store has caught up, and levelFor()
 * answers from the same settings.
 */
#include "profile/player_settings.h"

#include <algorithm>

#include "activities/voice.h"
#include "engine/audio/audio_backend.h"
#include "engine/components/audio_player.h"
#include "engine/runtime/world.h"
#include "services/background_audio.h"

namespace playtree::profile {
namespace {

bool isMusic(const Object& source) { return source.get<services::BackgroundAudio>() != nullptr; }
bool isVoice(const Object& source) { return source.get<activities::Voice>() != nullptr; }

// Settings or const Settings: the switch and the volume of one kind of sound.
template <class S>
auto& switchOf(S& s, SoundKind kind) {
  // `auto&` follows the constness of S, so isOn() reads and setOn() writes through the same
  // mapping. A kind other than music or voice falls to the effects.
  return kind == SoundKind::MUSIC ? s.music : kind == SoundKind::VOICE ? s.voice : s.sounds;
}
template <class S>
auto& volumeOf(S& s, SoundKind kind) {
  return kind == SoundKind::MUSIC ? s.musicVolume : kind == SoundKind::VOICE ? s.voiceVolume : s.soundVolume;
}

}  // namespace

PlayerSettings::PlayerSettings(World& world, const std::optional<std::filesystem::path>& folder)
    : world_(world), store_(folder, world.log()) {}

void PlayerSettings::change(const Settings& wanted) {
  // Equal settings end here, so nothing is stored and the music is not touched.
  if (wanted == settings()) return;
  // This must be a copy: settings() refers to what the store holds, and after the change there
  // would be no difference left to see.
  const Settings before = settings();
  store_.change(wanted);
  applyToMusic(before);
}

void PlayerSettings::sync() {
  const Settings before = settings();
  store_.sync();
  applyToMusic(before);
}

bool PlayerSettings::isOn(SoundKind kind) const { return switchOf(settings(), kind); }

float PlayerSettings::volume(SoundKind kind) const { return volumeOf(settings(), kind); }

void PlayerSettings::setOn(SoundKind kind, bool on) {
  Settings wanted = settings();
  switchOf(wanted, kind) = on;
  change(wanted);
}

void PlayerSettings::setVolume(SoundKind kind, float volume) {
  Settings wanted = settings();
  // A volume of 1.3 is kept as 1. Zero is kept as a volume and leaves the switch as it was.
  volumeOf(wanted, kind) = std::clamp(volume, 0.0f, 1.0f);
  change(wanted);
}

void PlayerSettings::rememberEdition(std::string_view code) {
  if (!store_.keptInProfile()) return;
  Settings wanted = settings();
  wanted.edition = code;
  change(wanted);
}

SoundLevel PlayerSettings::levelFor(const Object& source) const {
  const Settings& s = settings();
  // The voice is asked first, so it wins on an object that carries both components.
  if (isVoice(source)) return {s.voice, s.voiceVolume};
  return isMusic(source) ? SoundLevel{s.music, s.musicVolume} : SoundLevel{s.sounds, s.soundVolume};
}

void PlayerSettings::applyToMusic(const Settings& before) {
  const Settings& now = settings();
  world_.forEachActive<AudioPlayer>([&](AudioPlayer& player) {
    if (!isMusic(player.object())) return;
    // At most one case applies to a player. Music that stays off ignores a new volume until it is
    // switched on. While it stays on, the player's own volume is scaled: 0.8 with a setting of 0.5
    // plays at 0.4.
    if (before.music && !now.music) player.stop();
    else if (!before.music && now.music) player.play();
    else if (now.music && before.musicVolume != now.musicVolume)
      world_.audio().setVolume(&player, player.volume * now.musicVolume);
  });
}

}  // namespace playtree::profile
