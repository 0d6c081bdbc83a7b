#pragma once
// The base of every component. The engine calls onLoaded once all fields of its scene are set,
// before any of the scene's creation steps (where a component decides what its object's other
// components must already see when they are created, whatever their order); then onCreate, in
// creation order; onStart once before its first frame; and onFrame every frame while its object is
// active in the hierarchy. A component attached at run time gets onLoaded and onCreate at once.
#include "engine/objects/object_ref.h"

namespace playtree {

class Engine;
class World;
class Object;
struct TypeInfo;

class Component {
 public:
  virtual ~Component() = default;
  virtual void onLoaded() {}
  virtual void onCreate() {}
  virtual void onStart() {}
  virtual void onFrame() {}

  Object& object() const { return *owner_.get(); }
  ObjectRef self() const { return owner_; }
  World& world() const { return *world_; }  // engine/runtime/world.h
  const TypeInfo& type() const { return *type_; }
  bool started() const { return started_; }

 private:
  friend class Engine;
  friend class World;  // attaches and creates it
  friend class Object;
  World* world_ = nullptr;
  ObjectRef owner_;
  const TypeInfo* type_ = nullptr;
  bool started_ = false;
  bool loaded_ = false;
  bool created_ = false;
  bool buried_ = false;  // its object is being destroyed; it leaves the frame list
};

}  // namespace playtree
