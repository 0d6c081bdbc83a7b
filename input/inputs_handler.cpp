#include "input/inputs_handler.h"

#include "engine/runtime/content_warning.h"
#include "engine/runtime/world.h"
#include "input/button.h"
#include "input/platform_checker.h"

namespace playtree::input {
namespace {

Button* buttonOf(const ObjectRef& ref) {
  Object* o = ref.get();
  return o ? o->get<Button>() : nullptr;
}

}  // namespace

void InputsHandler::onStart() {
  mobile = PlatformChecker::IsAndroid(world()) || PlatformChecker::IsIOS(world());
  // A reference to an object without a camera counts as unset.
  if (!cam.component()) cam = world().mainCamera() ? world().mainCamera()->self() : ObjectRef{};
  if (!cam.component())
    world().log().error(
        problemOf(*this, "cam", "no camera (set one or add a main camera); the pointer will find nothing"));
  if (!eventOb) eventOb = cam;
  if (buttons.empty()) buttons = world().findWithTag(kButtonTag);
  attachEvents();
}

// Scenes count on an Events beside the dispatcher. Navigation provides the type; a build without
// it has nothing to attach.
void InputsHandler::attachEvents() {
  const TypeInfo* events = world().findType("Events");
  if (events && !object().getByType(*events)) world().addComponent(self(), *events);
}

void InputsHandler::onFrame() {
  if (world().input().escapeDown && !escapeEventName.empty()) world().send(eventOb, escapeEventName, self(), true);
  if (mobile) OnScreenTouch();
  else OnMouseClick();
}

void InputsHandler::OnScreenTouch() {
  const InputState& in = world().input();
  if (in.touchCount == 0) return;
  // Only the first touch counts; held-still and system-cancelled touches do nothing.
  switch (in.touchPhase) {
    case TouchPhase::Began:
    case TouchPhase::Moved:
      ScreenClickHandle(objectUnder(in.touchPosition), in.touchPhase == TouchPhase::Began);
      break;
    case TouchPhase::Ended:
      ScreenClickEndedHandle();
      break;
    case TouchPhase::Stationary:
    case TouchPhase::Canceled:
      break;
  }
}

void InputsHandler::OnMouseClick() {
  const InputState& in = world().input();
  if (ObjectRef ob = objectUnder(in.pointer)) {
    if (in.pointerDown) {
      ScreenClickHandle(ob, true);
      mouseClickStarted = true;
    } else if (mouseClickStarted) {
      ScreenClickHandle(ob, false);
    }
  } else {
    // Over nothing: cancels a pressed button whatever the mouse button does.
    ScreenClickHandle({}, false);
  }
  if (in.pointerUp && mouseClickStarted) {
    ScreenClickEndedHandle();
    mouseClickStarted = false;
  }
}

void InputsHandler::ScreenClickHandle(ObjectRef ob, bool isTouchBegain) {
  const Object* hit = ob.get();
  for (const ObjectRef& entry : buttons) {
    Button* button = buttonOf(entry);
    if (!button) continue;
    // By name, not identity: any object named like a button presses it. Nothing under the
    // pointer matches no button, not even one whose name is empty.
    if (hit && entry->name == hit->name) {
      if (button->isBegan) continue;
      button->press();
      lastClickedBtn = entry;
    } else if (!isTouchBegain && button->isBegan) {
      // A new touch or click never cancels; only a pointer already down that left does.
      lastClickedBtn = {};
      button->cancel();
    }
  }
}

void InputsHandler::ScreenClickEndedHandle() {
  Button* button = buttonOf(lastClickedBtn);
  if (!button) return;
  if (!button->release()) {  // a gated button let go too early shows its hint instead
    lastClickedBtn = {};
    return;
  }
  if (button->message.empty()) world().log().warning("empty message on <i>" + lastClickedBtn->name + "</i>click");
  else world().send(eventOb, button->message, button->messageObject, true);
  lastClickedBtn = {};
}

// The collider under a screen point, on the plane z = 0 in front of the camera.
ObjectRef InputsHandler::objectUnder(Vec2 screen) {
  auto w = worldPointUnder(cam.component(), screen, 0);
  return w ? world().pointQuery({w->x, w->y}) : ObjectRef{};
}

TypeInfo InputsHandler::describe() {
  return TypeBuilder<InputsHandler>("InputsHandler")
      .field("cam", &InputsHandler::cam, "Camera")
      .field("mobile", &InputsHandler::mobile)
      .field("mouseClickStarted", &InputsHandler::mouseClickStarted)
      .field("lastClickedBtn", &InputsHandler::lastClickedBtn)
      .field("buttons", &InputsHandler::buttons)
      .field("eventOb", &InputsHandler::eventOb)
      .message("escapeEventName", &InputsHandler::escapeEventName)
      .build();
}

}  // namespace playtree::input
