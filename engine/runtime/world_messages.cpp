// Messages by name: an operation called on the components of a target, and bindings.
#include "engine/runtime/world.h"

#include "engine/core/trace.h"
#include "engine/reflect/type_registry.h"

namespace playtree {

int World::send(ObjectRef target, Name name, ObjectRef arg, bool receiverRequired) {
  Object* o = target.get();
  if (!o) {
    if (receiverRequired) log_.error("message \"" + name.text() + "\" has no receiver: its target is gone");
    return 0;
  }
  if (trace_.enabled()) trace_.emit("message", {{"target", o->name}, {"name", name.text()}});
  int received = 0;
  // A receiver may add components to the target; walk by index, up to the count at the start.
  const std::size_t count = o->components_.size();
  for (std::size_t i = 0; i < count && i < o->components_.size(); ++i) {
    Component* c = o->components_[i].get();
    if (const OperationInfo* op = c->type().operation(name)) {
      ++received;
      op->invoke(*c, arg);
      if (!target.get()) break;
    }
  }
  if (received == 0 && receiverRequired)
    log_.error("message \"" + name.text() + "\" has no receiver on \"" + o->name + "\"");
  return received;
}

void World::invoke(const Binding& binding, ObjectRef arg) {
  Object* o = binding.object.get();
  if (!o) return;
  // Resolved when its scene was loaded; one made in code is resolved here, by name.
  const TypeInfo* type = binding.type ? binding.type : types_.find(binding.component);
  const OperationInfo* op = binding.resolved ? binding.resolved : type ? type->operation(binding.operation) : nullptr;
  if (binding.inert) return;  // its scene was warned at load
  if (Component* c = op ? o->getByType(*type) : nullptr) {
    if (trace_.enabled()) trace_.emit("message", {{"target", o->name}, {"name", binding.operation.text()}});
    op->invoke(*c, arg);
    return;
  }
  log_.error("binding \"" + binding.component + "." + binding.operation.text() + "\" has no receiver on \"" + o->name +
             "\"");
}

}  // namespace playtree
