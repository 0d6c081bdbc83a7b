#pragma once
// A scene object: name, tag, own active flag, children in file order, a transform (position and
// scale relative to the parent) and components in order.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/names.h"
#include "engine/objects/component.h"
#include "engine/objects/object_ref.h"
#include "engine/objects/object_table.h"

namespace playtree {

class Object {
 public:
  std::string name;
  Name tag;            // interned: a frame compares tags as integers
  std::string fileId;  // the scene file's "id", kept for dumps; empty for objects made at run time

  ObjectRef self() const { return self_; }
  ObjectRef parent() const { return parent_; }
  const std::vector<ObjectRef>& children() const { return children_; }
  ObjectRef firstChild() const;

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void setActive(bool active) { active_ = active; }

  // Screen-space objects (and their descendants) are in pixels, origin at the lower-left corner.
  bool inScreenSpace() const;
  bool screenSpace = false;
  // A screen-space layer laid out in these reference pixels and fitted to the real screen
  // (see screen_fit.h); zero keeps pixels as pixels.
  Vec2 referenceSize;
  // The nearest of this object and its ancestors that carries a reference size, if any.
  const Object* fittedLayer() const;

  Vec3 localPosition() const { return localPosition_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 worldPosition() const;
  Vec3 worldScale() const;
  void setLocalPosition(Vec3 p);
  void setLocalScale(Vec3 s);
  void setWorldPosition(Vec3 p);

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <class T>
  T* get() const {
    for (auto& c : components_)
      if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    return nullptr;
  }
  Component* getByType(const TypeInfo& type) const;

  bool surviveLoads = false;
  bool destroyRequested() const { return destroyRequested_; }

  // Told when this object's world transform changes (its own or an ancestor's); physics uses it
  // to move only the colliders that moved.
  struct MoveListener {
    virtual void moved(Object& object) = 0;
    virtual ~MoveListener() = default;
  };

 private:
  friend class Engine;
  friend class World;
  void markMoved();
  ObjectRef self_;
  ObjectRef parent_;
  std::vector<ObjectRef> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_{};
  Vec3 localScale_{1, 1, 1};
  bool active_ = true;
  bool destroyRequested_ = false;
  bool buried_ = false;
  MoveListener* moveListener_ = nullptr;
};

}  // namespace playtree
