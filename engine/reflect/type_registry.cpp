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
  byName_.emplace(added.name, &added);
  return added;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
  auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : found->second;
}

}  // namespace playtree
