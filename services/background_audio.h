#pragma once
// Keeps one music object alive across scene loads. Several scenes may carry an object with this
// component: the first to be loaded survives every later load, and each later copy removes its
// object as its scene loads, before any of the scene's components is created or anything drawn.
// The music itself is played by the AudioPlayer that the scene puts on the same object, before or
// after this component: a copy keeps its player from starting at all.
#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

namespace playtree::services {

class BackgroundAudio : public Component {
 public:
  void onLoaded() override;
  static TypeInfo describe();
};

}  // namespace playtree::services
