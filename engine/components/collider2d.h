#pragma once
// A 2D box or circle on its object, scaled by the object's world scale, answering point queries.
#include "engine/core/math.h"
#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

class b2Body;

namespace playtree {

class Collider2D : public Component {
 public:
  enum class Shape : std::int32_t { Box, Circle };
  Shape shape = Shape::Box;
  Vec2 size{1, 1};
  float radius = 0.5f;
  Vec2 offset;
  bool enabled = true;

  ~Collider2D() override;
  void onCreate() override;
  static TypeInfo describe();

 private:
  friend class Physics;
  b2Body* body_ = nullptr;
  bool screenSpace_ = false;
  bool registered_ = false;
  bool leftOut_ = false;  // its shape is not finite: Box2D does not hold it
};

}  // namespace playtree
