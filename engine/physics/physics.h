#pragma once
// 2D point queries over the scene's colliders, backed by Box2D. World-space and screen-space
// colliders live in separate Box2D worlds since their units differ.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/objects/object.h"

namespace playtree {

class Collider2D;

class Physics final : public Object::MoveListener {
 public:
  Physics();
  ~Physics() override;
  void add(Collider2D& collider);
  void remove(Collider2D& collider);
  void moved(Object& object) override;
  void screenResized();  // screen-space colliders follow the screen's new fit

  // Among enabled colliders of active objects that contain the point, the one with the lowest
  // world z; ties go to the one drawn on top. None when no collider contains the point.
  ObjectRef pointQuery(Vec2 point, bool screenSpace = false);
  Collider2D* colliderAt(Vec2 point, bool screenSpace = false);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace playtree
