#pragma once
// Control: calls its onClick bindings when a tap completes on its object (the pointer went down
// and came up over the object's collider). PointerEvents: calls onDrag on each pointer movement
// of a drag that began on its object, and onEndDrag when that drag ends.
//
// A Control with holdSeconds acts only on a press held that long, when it is let go (HoldGate);
// clickSound, when set, plays as it acts and goes on through the scene change it may cause.
#include "engine/components/hold_gate.h"
#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

namespace playtree {

class Control : public Component {
 public:
  std::vector<Binding> onClick;
  float holdSeconds = 0;
  ComponentRef<SpriteRenderer> holdRing;
  ObjectRef holdHint;
  AssetPath clickSound;

  void onFrame() override;
  void showHoldHint() { gate_.showHint(); }
  void click();  // as a completed tap (the Escape key's way in); a gated control only shows its hint
  static TypeInfo describe();

 private:
  void tapFrame();
  void holdFrame(float dt);
  void act();
  bool pressed_ = false;
  HoldGate gate_;
};

class PointerEvents : public Component {
 public:
  std::vector<Binding> onDrag;
  std::vector<Binding> onEndDrag;
  void onFrame() override;
  static TypeInfo describe();

 private:
  bool dragging_ = false;
};

}  // namespace playtree
