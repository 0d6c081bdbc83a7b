#pragma once
// Control: calls its onClick bindings when a tap completes on its object (the pointer went down
// and came up over the object's collider). PointerEvents: calls onDrag on each pointer movement
// of a drag that began on its object, and onEndDrag when that drag ends.
#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

namespace playtree {

class Control : public Component {
 public:
  std::vector<Binding> onClick;
  void onFrame() override;
  static TypeInfo describe();

 private:
  bool pressed_ = false;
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
