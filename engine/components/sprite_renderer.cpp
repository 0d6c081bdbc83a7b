/*
 * Registers the sprite's fields for reflection under the names given here; the drawing itself is
 * done elsewhere.
 */
#include "engine/components/sprite_renderer.h"

namespace playtree {

// The drawMode texts stand in the order of the DrawMode values, so keep the two lists in step.
TypeInfo SpriteRenderer::describe() {
  return TypeBuilder<SpriteRenderer>("SpriteRenderer")
      .field("sprite", &SpriteRenderer::sprite)
      .field("color", &SpriteRenderer::color)
      .field("order", &SpriteRenderer::order)
      .field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit)
      .field("radialFill", &SpriteRenderer::radialFill)
      .field("drawMode", &SpriteRenderer::drawMode, {"simple", "sliced"})
      .field("size", &SpriteRenderer::size)
      .field("sliceBorder", &SpriteRenderer::sliceBorder)
      .build();
}

}  // namespace playtree
