#pragma once
// EscapeKey: calls its onEscape bindings when the Escape key goes down (the phone's back key
// arrives as Escape). A scene binds it to what its back or close control does, so Escape is
// "one screen back" as on phones.
#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

namespace playtree {

class EscapeKey : public Component {
 public:
  std::vector<Binding> onEscape;
  void onFrame() override;
  static TypeInfo describe();
};

}  // namespace playtree
