#pragma once
// An orthographic camera: size is the half-height of the view in world units. With a design
// aspect set, a screen narrower than it shows the whole design width instead, taller than `size`.
// With a portrait size set, a screen taller than wide shows that half-height instead, framing a
// portrait design of `portraitAspect` the same way (scenes lay themselves out for it with
// PortraitLayout).
#include <optional>

#include "engine/core/math.h"
#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

namespace playtree {

class Camera : public Component {
 public:
  float size = 5;
  Color background{0.19f, 0.30f, 0.47f, 1};
  float designAspect = 0;    // width over height the scene is laid out for; 0 keeps `size` on every shape
  float portraitSize = 0;    // half-height shown on a screen taller than wide; 0: as on any other
  float portraitAspect = 0;  // width over height of the portrait design; 0 keeps `portraitSize`

  float aspect() const;      // screen width over height
  float halfHeight() const;  // of the view, in world units
  // (x, y) in pixels from the lower-left corner; depth in world units in front of the camera.
  Vec3 screenToWorld(float x, float y, float depth) const;
  Vec2 worldToScreen(Vec3 world) const;
  static TypeInfo describe();
};

// A point in the space of `space` as a screen position: through its layer's fit for a screen-space
// object, through the camera otherwise (none when there is no camera).
std::optional<Vec2> screenPositionOf(
    const Camera* camera, const Object& space, Vec3 point, int screenWidth, int screenHeight);

// The world point under a screen position (pixels from the lower-left corner) through the camera,
// on the plane at z; none without a camera. Every conversion from the pointer to the world is this.
std::optional<Vec3> worldPointUnder(const Camera* camera, Vec2 screen, float z);

}  // namespace playtree
