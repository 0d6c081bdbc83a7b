#pragma once
// Steps every activity shares: the audio player taken from the main camera's object, a clip put
// on a player and played, and a warning about incomplete content.
#include <string>

#include "engine/components/audio_player.h"
#include "engine/core/math.h"
#include "engine/core/names.h"
#include "engine/objects/component.h"

namespace playtree::activities {

// The animator parameter a finished level's prize runs on.
inline const Name kWinParameter{"isRunning"};

// The main camera's object when it carries an audio player; none otherwise.
ComponentRef<AudioPlayer> cameraAudioPlayer(World& world);

// Puts the clip on the player and plays it, cutting off what it played; an empty clip is silence.
// Without a player nothing happens.
void playClip(const ComponentRef<AudioPlayer>& player, const AssetPath& clip);

// Names the scene, the component's object and type, and what the content lacks; once per text,
// so a broken scene does not flood the log every frame.
void warnIncomplete(const Component& component, const std::string& problem);

}  // namespace playtree::activities
