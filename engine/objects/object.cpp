/*
 * Derives an object's state from its chain of parents and manages the slots that handles point
 * into. World position, scale and activity are computed on each call by walking up, so no cached
 * copy can go stale. Changes to the local transform travel the other way, down through the
 * children to their move listeners.
 */
#include "engine/objects/object.h"

#include "engine/objects/object_table.h"
#include "engine/reflect/type_info.h"

namespace playtree {

ObjectRef Object::firstChild() const { return children_.empty() ? ObjectRef{} : children_.front(); }

bool Object::activeInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_.get())
    if (!o->active_) return false;
  return true;
}

bool Object::inScreenSpace() const {
  for (const Object* o = this; o; o = o->parent_.get())
    if (o->screenSpace) return true;
  return false;
}

const Object* Object::fittedLayer() const {
  for (const Object* o = this; o; o = o->parent_.get())
    if (o->referenceSize.x > 0) return o;
  return nullptr;
}

Vec3 Object::worldScale() const {
  const Object* p = parent_.get();
  return p ? p->worldScale() * localScale_ : localScale_;
}

// Per axis: a parent at 10 with scale 2 puts a local 3 at 10 + 2 * 3 = 16.
Vec3 Object::worldPosition() const {
  const Object* p = parent_.get();
  return p ? p->worldPosition() + p->worldScale() * localPosition_ : localPosition_;
}

void Object::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  markMoved();
}

void Object::setLocalScale(Vec3 s) {
  localScale_ = s;
  markMoved();
}

void Object::setWorldPosition(Vec3 p) {
  const Object* parent = parent_.get();
  if (!parent) return setLocalPosition(p);
  Vec3 origin = parent->worldPosition(), scale = parent->worldScale();
  // Inverts worldPosition: (16 - 10) / 2 = 3. A parent scale of 0 has no inverse, so that axis
  // becomes 0.
  auto local = [](float world, float base, float s) { return s != 0 ? (world - base) / s : 0.0f; };
  setLocalPosition({local(p.x, origin.x, scale.x), local(p.y, origin.y, scale.y), local(p.z, origin.z, scale.z)});
}

void Object::markMoved() {
  if (moveListener_) moveListener_->moved(*this);
  for (const ObjectRef& child : children_)
    if (Object* c = child.get()) c->markMoved();
}

Component* Object::getByType(const TypeInfo& type) const {
  // Matches the exact type by address; unlike get<T>, it does not find derived types.
  for (auto& c : components_)
    if (&c->type() == &type) return c.get();
  return nullptr;
}

ObjectTable::ObjectTable() = default;
ObjectTable::~ObjectTable() = default;

ObjectRef ObjectTable::add(std::unique_ptr<Object> object) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  // A reused slot keeps its raised generation, so handles to its former object stay none.
  slots_[index].object = std::move(object);
  return ObjectRef(this, index, slots_[index].generation);
}

void ObjectTable::remove(ObjectRef ref) {
  // A stale handle stops here; otherwise a second remove would list the slot as free twice.
  if (!ref.get()) return;
  Slot& slot = slots_[ref.slot()];
  // Raised before the object is destroyed, so handles already read as none while its destructor
  // runs.
  ++slot.generation;
  slot.object.reset();
  free_.push_back(ref.slot());
}

}  // namespace playtree
