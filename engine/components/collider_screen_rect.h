#pragma once
// Where an object's colliders lie on the screen as drawn: the rectangle round them in pixels from
// the lower-left corner, through its layer's fit or the camera. The dump writes it as
// `screenRect`, and `playtree validate` checks it against the screen and other tappable things.
#include <optional>

#include "engine/components/camera.h"

namespace playtree {

struct ScreenRect {
  float left = 0, bottom = 0, right = 0, top = 0;
};

// None when the object has no collider (none enabled, with `enabledOnly`), or is in world space
// with no camera.
std::optional<ScreenRect> colliderScreenRect(
    const Camera* camera, const Object& object, int screenWidth, int screenHeight, bool enabledOnly);

}  // namespace playtree
