// Pointer queries: the main camera, and what lies under a screen position.
#include "engine/runtime/world.h"

#include "engine/components/camera.h"
#include "engine/objects/screen_fit.h"

namespace playtree {

// The first active object in scene order that has a camera wins. The walk cannot be broken off, so
// once one is found the remaining visits return at once.
Camera* World::mainCamera() const {
  Camera* found = nullptr;
  forEachInSceneOrder([&](Object& o) {
    if (found || !o.activeInHierarchy()) return;
    found = o.get<Camera>();
  });
  return found;
}

std::optional<Vec2> World::screenPointOf(const Object& object) const {
  return screenPositionOf(mainCamera(), object, object.worldPosition(), screenWidth(), screenHeight());
}

std::optional<Vec3> World::worldPointUnder(Vec2 screen, float z) const {
  return playtree::worldPointUnder(mainCamera(), screen, z);
}

ObjectRef World::pointerHit(Vec2 screen) {
  if (ObjectRef hit = physics_.pointQuery(screen, true)) return hit;
  // World colliders are asked on the plane at z 0. Without a main camera there is no such point,
  // and the answer is an empty reference.
  auto w = worldPointUnder(screen, 0);
  return w ? physics_.pointQuery({w->x, w->y}) : ObjectRef{};
}

}  // namespace playtree
