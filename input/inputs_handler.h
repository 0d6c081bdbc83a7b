#pragma once
// The input dispatcher: every frame it reads the first touch (phones) or the mouse (elsewhere),
// finds the object under the pointer, and presses, cancels or releases the sprite buttons whose
// object name matches. A release sends the button's message to eventOb; Escape sends
// escapeEventName there too.
#include <string>
#include <vector>

#include "engine/components/camera.h"
#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

namespace playtree::input {

class InputsHandler : public Component {
 public:
  ComponentRef<Camera> cam;
  bool mobile = false;
  bool mouseClickStarted = false;
  ObjectRef lastClickedBtn;
  std::vector<ObjectRef> buttons;
  ObjectRef eventOb;
  Name escapeEventName;

  void onStart() override;
  void onFrame() override;
  static TypeInfo describe();

 private:
  void OnScreenTouch();
  void OnMouseClick();
  void ScreenClickHandle(ObjectRef ob, bool isTouchBegain);
  void ScreenClickEndedHandle();
  ObjectRef objectUnder(Vec2 screen);
  void attachEvents();
};

}  // namespace playtree::input
