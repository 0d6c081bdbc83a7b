#pragma once
// Keeps one music object alive across scene loads. Several scenes may carry an object with this
// component: the first to be created survives every later load, and each later copy removes its
// object in the frame it is created, before anything is drawn. The music itself is played by the
// AudioPlayer that the scene puts on the same object, after this component: a copy then keeps its
// player from starting at all.
#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

namespace playtree::services {

class BackgroundAudio : public Component {
 public:
  void onCreate() override;
  static TypeInfo describe();
};

}  // namespace playtree::services
