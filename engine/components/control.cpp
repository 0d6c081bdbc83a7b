#include "engine/components/control.h"

#include "engine/components/audio_player.h"
#include "engine/runtime/world.h"

namespace playtree {
namespace {

bool pointerOver(Component& c) { return c.world().pointerHit(c.world().input().pointer) == c.self(); }

void invokeAll(Component& c, const std::vector<Binding>& bindings) {
  for (const Binding& b : bindings) {
    c.world().invoke(b);
    if (!c.self()) return;  // a binding destroyed this object
  }
}

}  // namespace

void Control::onFrame() {
  const float dt = world().time().delta();
  if (holdSeconds > 0) holdFrame(dt);
  else tapFrame();
  if (self()) gate_.show(dt, holdSeconds, {holdRing, holdHint});
}

void Control::tapFrame() {
  const InputState& in = world().input();
  if (in.pointerDown) pressed_ = pointerOver(*this);
  if (!in.pointerUp) return;
  bool tapped = pressed_ && pointerOver(*this);
  pressed_ = false;
  if (tapped) act();
}

// The press must stay on the control: sliding off drops it without a hint; letting go on it acts
// when it was held long enough and shows the hint when not.
void Control::holdFrame(float dt) {
  const InputState& in = world().input();
  if (in.pointerDown && pointerOver(*this)) gate_.press();
  if (!gate_.holding()) return;
  const bool over = pointerOver(*this);
  if (in.pointerUp && over) {
    if (gate_.release(holdSeconds)) act();
  } else if (!over || !in.pointerHeld) {
    gate_.cancel();
  } else {
    gate_.hold(dt);
  }
}

void Control::click() {
  if (holdSeconds > 0) gate_.showHint();
  else act();
}

void Control::act() {
  if (!clickSound.empty()) playOneShot(world(), clickSound, {0, 0, 0}, 1.0f, object());
  invokeAll(*this, onClick);
}

void PointerEvents::onFrame() {
  const InputState& in = world().input();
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

TypeInfo Control::describe() {
  return TypeBuilder<Control>("Control")
      .field("onClick", &Control::onClick)
      .field("holdSeconds", &Control::holdSeconds)
      .field("holdRing", &Control::holdRing, "SpriteRenderer")
      .field("holdHint", &Control::holdHint)
      .field("clickSound", &Control::clickSound)
      .operation("showHoldHint", &Control::showHoldHint)
      .operation("click", &Control::click)
      .build();
}

TypeInfo PointerEvents::describe() {
  return TypeBuilder<PointerEvents>("PointerEvents")
      .field("onDrag", &PointerEvents::onDrag)
      .field("onEndDrag", &PointerEvents::onEndDrag)
      .build();
}

}  // namespace playtree
