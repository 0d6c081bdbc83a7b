/*
 * Ties a collider's presence in the world's physics to its own lifetime, from onCreate to the
 * destructor.
 */
#include "engine/components/collider2d.h"

#include "engine/runtime/world.h"

namespace playtree {

Collider2D::~Collider2D() {
  // The flag starts false, so a collider that was never registered is not removed.
  if (registered_) world().physics().remove(*this);
}

void Collider2D::onCreate() { world().physics().add(*this); }

TypeInfo Collider2D::describe() {
  return TypeBuilder<Collider2D>("Collider2D")
      .field("shape", &Collider2D::shape, {"box", "circle"})
      .field("size", &Collider2D::size)
      .field("radius", &Collider2D::radius)
      .field("offset", &Collider2D::offset)
      .field("enabled", &Collider2D::enabled)
      .build();
}

}  // namespace playtree
