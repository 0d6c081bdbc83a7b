#pragma once
// Plays one current clip; play() restarts it with the current clip, cutting off what it played.
#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

namespace playtree {

class AudioPlayer : public Component {
 public:
  AssetPath clip;
  bool loop = false;
  float volume = 1;
  bool playOnCreate = false;

  ~AudioPlayer() override;
  void onCreate() override;
  void play();
  void stop();
  static TypeInfo describe();
};

// One-shot play of a clip at a point; overlaps whatever else plays. `source` names it in the trace.
void playOneShot(World& world, const AssetPath& clip, Vec3 at, float volume, const Object& source);

}  // namespace playtree
