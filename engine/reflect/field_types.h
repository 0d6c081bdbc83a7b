#pragma once
// Value types that scene files set on components besides plain numbers, texts and vectors.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/names.h"
#include "engine/objects/object.h"

namespace playtree {

// A path under the content's assets/ folder (a picture, a sound clip, a font); empty is none.
struct AssetPath {
  std::string path;
  bool empty() const { return path.empty(); }
  friend bool operator==(const AssetPath&, const AssetPath&) = default;
};

// A picture, optionally one rectangle of it, in pixels from its top-left corner.
struct Sprite {
  std::string path;
  struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(Rect, Rect) = default;
  };
  std::optional<Rect> rect;
  bool empty() const { return path.empty(); }
  friend bool operator==(const Sprite&, const Sprite&) = default;
};

struct TypeInfo;
struct OperationInfo;

// A control's call: an operation of a component type on an object (by default the binding's own).
// Loading a scene resolves the type and the operation once; a binding made in code leaves them
// unset and is resolved by name when it is called.
struct Binding {
  ObjectRef object;
  std::string component;
  Name operation;
  const TypeInfo* type = nullptr;
  const OperationInfo* resolved = nullptr;
  bool inert = false;  // its scene named what its target cannot serve: it does nothing
};

// A reference to the component of type T on an object; scene files give the object's id.
template <class T>
class ComponentRef : public ObjectRef {
 public:
  using ObjectRef::ObjectRef;
  ComponentRef(const ObjectRef& ref) : ObjectRef(ref) {}
  T* component() const {
    Object* o = get();
    return o ? o->get<T>() : nullptr;
  }
};

}  // namespace playtree
