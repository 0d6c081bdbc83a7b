#include "input/button.h"

#include "engine/components/audio_player.h"
#include "engine/runtime/world.h"

namespace playtree::input {

void Button::onCreate() {
  // Before any dispatcher's set-up, which collects its buttons by this tag.
  object().tag = kButtonTag;
}

void Button::onStart() {
  if (!messageObject) messageObject = self();
  // Always the renderer on this object, whatever the scene said.
  spriteRendererComp = object().get<SpriteRenderer>() ? self() : ObjectRef{};
}

void Button::onFrame() {
  const float dt = world().time().delta();
  gate_.hold(dt);
  gate_.show(dt, holdSeconds, {holdRing, holdHint});
}

void Button::press() {
  isBegan = true;
  if (holdSeconds > 0) gate_.press();
  show(hoverIcon);
  if (!clickReleaseSFx.empty()) playOneShot(world(), clickReleaseSFx, {0, 0, 0}, 1.0f, object());
}

void Button::cancel() {
  isBegan = false;
  gate_.cancel();
  show(normalIcon);
}

bool Button::release() {
  isBegan = false;
  if (resetIconOnRelease) show(normalIcon);
  return holdSeconds <= 0 || gate_.release(holdSeconds);
}

// An unset icon leaves the sprite as it is; so does a button without a sprite renderer.
void Button::show(const Sprite& icon) {
  if (icon.empty()) return;
  if (SpriteRenderer* renderer = spriteRendererComp.component()) renderer->sprite = icon;
}

TypeInfo Button::describe() {
  return TypeBuilder<Button>("Button")
      .field("isBegan", &Button::isBegan)
      .field("type", &Button::type, {"NORMAL", "TOGGLE"})
      .field("toggleStatus", &Button::toggleStatus, {"ON", "OFF"})
      .field("normalIcon", &Button::normalIcon)
      .field("hoverIcon", &Button::hoverIcon)
      .field("clickReleaseSFx", &Button::clickReleaseSFx)
      .message("message", &Button::message)
      .field("resetIconOnRelease", &Button::resetIconOnRelease)
      .field("spriteRendererComp", &Button::spriteRendererComp, "SpriteRenderer")
      .field("messageObject", &Button::messageObject)
      .field("holdSeconds", &Button::holdSeconds)
      .field("holdRing", &Button::holdRing, "SpriteRenderer")
      .field("holdHint", &Button::holdHint)
      .operation("showHoldHint", &Button::showHoldHint)
      .build();
}

}  // namespace playtree::input
