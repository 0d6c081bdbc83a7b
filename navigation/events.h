// Events: the two message targets that sprite buttons and the Escape key reach by name. Each takes
// the sender's object argument and ignores it.
#pragma once

#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

namespace playtree::navigation {

class Events : public Component {
 public:
  void loadPicturesWorld(ObjectRef ob);  // opens the first English drawing level
  void quitApplication(ObjectRef ob);
  static TypeInfo describe();
};

}  // namespace playtree::navigation
