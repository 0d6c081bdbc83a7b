#pragma once
// The one registry of component types, looked up by the exact type name scene files use.
#include <deque>
#include <string_view>
#include <unordered_map>

#include "engine/reflect/type_info.h"

namespace playtree {

class TypeRegistry {
 public:
  // Adds a type; a second type under a taken name is our own bug and is refused.
  const TypeInfo& add(TypeInfo info);
  const TypeInfo* find(std::string_view name) const;
  const std::deque<TypeInfo>& all() const { return types_; }

 private:
  std::deque<TypeInfo> types_;  // stable addresses: components point at their TypeInfo
  std::unordered_map<std::string_view, const TypeInfo*> byName_;
};

}  // namespace playtree
