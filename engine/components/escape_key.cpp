/*
 * Runs the bound actions in list order on a frame where Escape goes down, stopping early if one of
 * them destroys this object.
 */
#include "engine/components/escape_key.h"

#include "engine/runtime/world.h"

namespace playtree {

void EscapeKey::onFrame() {
  if (!world().input().escapeDown) return;
  for (const Binding& b : onEscape) {
    world().invoke(b);
    if (!self()) return;  // a binding destroyed this object
  }
}

TypeInfo EscapeKey::describe() {
  return TypeBuilder<EscapeKey>("EscapeKey").field("onEscape", &EscapeKey::onEscape).build();
}

}  // namespace playtree
