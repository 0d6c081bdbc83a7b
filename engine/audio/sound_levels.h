#pragma once
// How loud each sound of the game plays. The game provides one (`engine.provide<SoundLevels>()`)
// from the player's settings; an engine without one plays everything at the volume the scene
// gives. A source whose kind of sound is off neither sounds nor shows in the trace.
namespace playtree {

class Object;

struct SoundLevel {
  bool on = true;
  float volume = 1;  // scales the scene's own volume
};

class SoundLevels {
 public:
  virtual ~SoundLevels() = default;
  virtual SoundLevel levelFor(const Object& source) const = 0;
};

}  // namespace playtree
