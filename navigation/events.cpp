#include "navigation/events.h"

#include "engine/runtime/world.h"

#include <string_view>

namespace playtree::navigation {

namespace {
// By bare name: the one scene whose path ends in it, "Paint Book 2d/Scenes/Draw1".
constexpr std::string_view kPicturesWorldScene = "Draw1";
}  // namespace

void Events::loadPicturesWorld(ObjectRef) { world().requestLoad(kPicturesWorldScene); }

void Events::quitApplication(ObjectRef) { world().quit(); }

TypeInfo Events::describe() {
  return TypeBuilder<Events>("Events")
      .operation("LoadPicturesWorld", &Events::loadPicturesWorld)
      .operation("QuitApplication", &Events::quitApplication)
      .build();
}

}  // namespace playtree::navigation
