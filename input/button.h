#pragma once
// A sprite button: two looks, a click sound and the message its release sends. It has no frame
// step; the input dispatcher finds it by its object's name and drives press, cancel and release.
#include <cstdint>
#include <string>

#include "engine/components/sprite_renderer.h"
#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

namespace playtree::input {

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
  std::string message;
  bool resetIconOnRelease = true;
  ComponentRef<SpriteRenderer> spriteRendererComp;
  ObjectRef messageObject;

  void onCreate() override;
  void onStart() override;

  // The dispatcher's transitions. Each assumes the state it leaves (press: idle; the others:
  // pressed); the dispatcher checks that before calling.
  void press();
  void cancel();
  void release();

  static TypeInfo describe();

 private:
  void show(const Sprite& icon);
};

}  // namespace playtree::input
