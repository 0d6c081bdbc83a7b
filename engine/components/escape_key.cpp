#include "engine/components/escape_key.h"

#include "engine/runtime/engine.h"

namespace playtree {

void EscapeKey::onFrame() {
  if (!engine().input().escapeDown) return;
  for (const Binding& b : onEscape) {
    engine().invoke(b);
    if (!self()) return;  // a binding destroyed this object
  }
}

TypeInfo EscapeKey::describe() {
  return TypeBuilder<EscapeKey>("EscapeKey").field("onEscape", &EscapeKey::onEscape).build();
}

}  // namespace playtree
