// The scene's objects and components: made, adopted, destroyed at the end of the frame, found.
#include "engine/runtime/world.h"

#include <algorithm>

#include "engine/reflect/type_registry.h"

namespace playtree {

// The table has to take the object first, since the slot, the self reference and the parent's
// child entry all come from the reference it returns. An object without a parent is not put into
// roots_ here; that is left to the caller, as createObject does.
ObjectRef World::adopt(std::unique_ptr<Object> object, ObjectRef parent) {
  Object* raw = object.get();
  ObjectRef ref = table_.add(std::move(object));
  raw->self_ = ref;
  raw->moveListener_ = &physics_;
  if (creationIndex_.size() <= ref.slot()) creationIndex_.resize(ref.slot() + 1);
  // Written anew for each object, so a value left in the slot is replaced: with nextCreation_ at
  // 7, this object gets 7 and the next one 8.
  creationIndex_[ref.slot()] = nextCreation_++;
  if (Object* p = parent.get()) {
    raw->parent_ = parent;
    p->children_.push_back(ref);
  }
  return ref;
}

ObjectRef World::createObject(std::string name, ObjectRef parent) {
  auto object = std::make_unique<Object>();
  object->name = std::move(name);
  ObjectRef ref = adopt(std::move(object), parent);
  if (!parent) roots_.push_back(ref);
  return ref;
}

// Runs no hook, which lets the scene loader set fields between attaching and creating. The object
// owns the component; live_, unstarted_ and framed_ hold bare pointers, so removing a component
// means clearing it from these lists as well.
void World::attach(Object& object, std::unique_ptr<Component> component, const TypeInfo& type) {
  component->world_ = this;
  component->owner_ = object.self();
  component->type_ = &type;
  live_.push_back(component.get());
  unstarted_.push_back(component.get());
  if (type.hasFrameStep) framed_.push_back(component.get());
  object.components_.push_back(std::move(component));
}

void World::load(Component& component) {
  if (component.loaded_) return;
  // Set before the hook runs, so a hook that leads back here does not run twice.
  component.loaded_ = true;
  component.onLoaded();
}

void World::create(Component& component) {
  load(component);
  if (component.created_) return;
  component.created_ = true;
  component.onCreate();
}

Component* World::addComponent(ObjectRef ref, const TypeInfo& type) {
  Object* object = ref.get();
  if (!object) return nullptr;
  std::unique_ptr<Component> component = type.make();
  Component* raw = component.get();
  attach(*object, std::move(component), type);
  create(*raw);
  return raw;
}

const TypeInfo* World::findType(std::string_view typeName) const { return types_.find(typeName); }

void World::destroy(ObjectRef ref) {
  Object* o = ref.get();
  if (!o || o->destroyRequested_) return;
  // Marks the object so that a second request before the end of the frame queues nothing.
  o->destroyRequested_ = true;
  pendingDestroy_.push_back(ref);
}

void World::keepAcrossLoads(ObjectRef ref) {
  Object* o = ref.get();
  if (!o) return;
  // Only a root can be carried over; a child goes with its root.
  while (o->parent()) o = o->parent().get();
  o->surviveLoads = true;
}

std::vector<ObjectRef> World::findWithTag(Name tag) const {
  std::vector<ObjectRef> found;
  forEachInSceneOrder([&](Object& o) {
    if (o.tag == tag && o.activeInHierarchy()) found.push_back(o.self());
  });
  return found;
}

}  // namespace playtree
