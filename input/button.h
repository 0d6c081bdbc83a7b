#pragma once
// A sprite button: two looks, a click sound and the message its release sends. The input
// dispatcher finds it by its object's name and drives press, cancel and release. With
// holdSeconds set, a release sends only after a press held that long (HoldGate); its own frame
// step keeps the hold's time and look.
#include <cstdint>
#include <string>

#include "engine/components/hold_gate.h"
#include "engine/components/sprite_renderer.h"
#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

namespace playtree::input {

// The tag every sprite button's object carries: the dispatcher collects its buttons by it.
inline const Name kButtonTag{"UIButton"};

class Button : public Component {
 public:
  // Stored and shown in dumps; nothing reads them: a TOGGLE button acts like a NORMAL one.
  enum class Type : std::int32_t { NORMAL, TOGGLE };
  enum class ToggleStatus : std::int32_t { ON, OFF };

  bool isBegan = false;
  Type type = Type::NORMAL;
  ToggleStatus toggleStatus = ToggleStatus::ON;
  Sprite normalIcon;
  Sprite hoverIcon;
  AssetPath clickReleaseSFx;
  Name message;
  bool resetIconOnRelease = true;
  ComponentRef<SpriteRenderer> spriteRendererComp;
  ObjectRef messageObject;
  float holdSeconds = 0;
  ComponentRef<SpriteRenderer> holdRing;
  ObjectRef holdHint;

  void onCreate() override;
  void onStart() override;
  void onFrame() override;

  // The dispatcher's transitions. Each assumes the state it leaves (press: idle; the others:
  // pressed); the dispatcher checks that before calling. A release answers whether the message
  // goes: false for a gated button let go before its hold was done.
  void press();
  void cancel();
  bool release();
  void showHoldHint() { gate_.showHint(); }

  static TypeInfo describe();

 private:
  void show(const Sprite& icon);
  HoldGate gate_;
};

}  // namespace playtree::input
