#include "engine/components/control.h"

#include "engine/runtime/engine.h"

namespace playtree {
namespace {

bool pointerOver(Component& c) { return c.engine().pointerHit(c.engine().input().pointer) == c.self(); }

void invokeAll(Component& c, const std::vector<Binding>& bindings) {
  for (const Binding& b : bindings) {
    c.engine().invoke(b);
    if (!c.self()) return;  // a binding destroyed this object
  }
}

}  // namespace

void Control::onFrame() {
  const InputState& in = engine().input();
  if (in.pointerDown) pressed_ = pointerOver(*this);
  if (!in.pointerUp) return;
  bool tapped = pressed_ && pointerOver(*this);
  pressed_ = false;
  if (tapped) invokeAll(*this, onClick);
}

void PointerEvents::onFrame() {
  const InputState& in = engine().input();
  if (in.pointerDown) {
    dragging_ = pointerOver(*this);  // arriving at the press is not yet a drag
    return;
  }
  if (!dragging_) return;
  if (in.pointerMoved) invokeAll(*this, onDrag);
  if (in.pointerUp && self()) {
    dragging_ = false;
    invokeAll(*this, onEndDrag);
  }
}

TypeInfo Control::describe() { return TypeBuilder<Control>("Control").field("onClick", &Control::onClick).build(); }

TypeInfo PointerEvents::describe() {
  return TypeBuilder<PointerEvents>("PointerEvents")
      .field("onDrag", &PointerEvents::onDrag)
      .field("onEndDrag", &PointerEvents::onEndDrag)
      .build();
}

}  // namespace playtree
