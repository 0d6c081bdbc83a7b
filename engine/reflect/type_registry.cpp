/*
 * Stores component types and answers lookups on them. Adding a type fills the name index and the
 * set of operation ids together. Resolving a binding goes through that index, then the type's
 * operations, then the target object.
 */
#include "engine/reflect/type_registry.h"

#include "engine/core/check.h"

namespace playtree {

const FieldInfo* TypeInfo::field(std::string_view fieldName) const {
  for (const FieldInfo& f : fields)
    if (f.name == fieldName) return &f;
  return nullptr;
}

const OperationInfo* TypeInfo::operation(Name opName) const {
  for (const OperationInfo& op : operations)
    if (op.name == opName) return &op;
  return nullptr;
}

const TypeInfo& TypeRegistry::add(TypeInfo info) {
  PLAYTREE_ASSERT(!byName_.count(info.name), "a component type is registered twice");
  types_.push_back(std::move(info));
  const TypeInfo& added = types_.back();
  // The key is a view, so it must be taken from the stored element: a view of the parameter's name
  // would dangle after the return.
  byName_.emplace(added.name, &added);
  for (const OperationInfo& op : added.operations) operations_.insert(op.name.id());
  return added;
}

TypeRegistry::Resolution TypeRegistry::resolve(Binding& binding) const {
  const std::string call = "the binding \"" + binding.component + "." + binding.operation.text() + "\"";
  const TypeInfo* type = find(binding.component);
  if (!type) return {call + " names no component type", true};
  binding.type = type;
  const OperationInfo* operation = type->operation(binding.operation);
  // Set ahead of both checks so that either early return leaves it true. A binding whose object
  // reference gives null skips the second check and still resolves.
  binding.inert = true;
  if (!operation) return {call + ": " + binding.component + " has no such operation"};
  if (const Object* target = binding.object.get(); target && !target->getByType(*type))
    return {call + ": \"" + target->name + "\" carries no " + binding.component};
  binding.inert = false;
  binding.resolved = operation;
  return {};
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
  auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : found->second;
}

}  // namespace playtree
