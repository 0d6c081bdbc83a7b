/*
 * Converts between screen pixels and world units for an orthographic view. Both directions rest on
 * halfHeight() and aspect(), which read the world's screen size afresh on each call, so a resized
 * or turned screen counts from the next call. The two free functions answer for a null camera
 * before using it.
 */
#include "engine/components/camera.h"

#include "engine/components/portrait_layout.h"
#include "engine/objects/object.h"
#include "engine/objects/screen_fit.h"
#include "engine/runtime/world.h"

namespace playtree {

float Camera::aspect() const {
  return static_cast<float>(world().screenWidth()) / static_cast<float>(world().screenHeight());
}

float Camera::halfHeight() const {
  const float a = aspect();
  if (portraitSize > 0 && portraitScreen(world().screenWidth(), world().screenHeight()))
    return portraitAspect > 0 && a < portraitAspect ? portraitSize * portraitAspect / a : portraitSize;
  // Widening the half-height by designAspect / a keeps the design's width in view: size 5 with
  // design aspect 1.5 on a square screen gives 7.5, and so a half-width of 7.5, the same as 5 *
  // 1.5.
  return designAspect > 0 && a < designAspect ? size * designAspect / a : size;
}

Vec3 Camera::screenToWorld(float x, float y, float depth) const {
  Vec3 cam = object().worldPosition();
  float w = static_cast<float>(world().screenWidth()), h = static_cast<float>(world().screenHeight());
  float half = halfHeight();
  // x / w - 0.5 runs from -0.5 at the left edge to 0.5 at the right, so the middle pixel lands on
  // the camera's own x.
  return {cam.x + (x / w - 0.5f) * 2 * half * aspect(), cam.y + (y / h - 0.5f) * 2 * half, cam.z + depth};
}

Vec2 Camera::worldToScreen(Vec3 point) const {
  Vec3 cam = object().worldPosition();
  float w = static_cast<float>(world().screenWidth()), h = static_cast<float>(world().screenHeight());
  float half = halfHeight();
  return {((point.x - cam.x) / (2 * half * aspect()) + 0.5f) * w, ((point.y - cam.y) / (2 * half) + 0.5f) * h};
}

std::optional<Vec2> screenPositionOf(
    const Camera* camera, const Object& space, Vec3 point, int screenWidth, int screenHeight) {
  if (space.inScreenSpace()) return screenFitOf(space, screenWidth, screenHeight).toScreen(point);
  if (!camera) return std::nullopt;
  return camera->worldToScreen(point);
}

std::optional<Vec3> worldPointUnder(const Camera* camera, Vec2 screen, float z) {
  if (!camera) return std::nullopt;
  // Depth 0 will do: x and y do not depend on it, and z is replaced below.
  Vec3 w = camera->screenToWorld(screen.x, screen.y, 0);
  return Vec3{w.x, w.y, z};
}

TypeInfo Camera::describe() {
  return TypeBuilder<Camera>("Camera")
      .field("size", &Camera::size)
      .field("background", &Camera::background)
      .field("designAspect", &Camera::designAspect)
      .field("portraitSize", &Camera::portraitSize)
      .field("portraitAspect", &Camera::portraitAspect)
      .build();
}

}  // namespace playtree
