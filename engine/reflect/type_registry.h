#pragma once
// The one registry of component types, looked up by the exact type name scene files use.
#include <deque>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/reflect/type_info.h"

namespace playtree {

class TypeRegistry {
 public:
  TypeRegistry() = default;
  // The index points into the stored types: a copy would point into the original. A move keeps
  // the deque's elements where they are.
  TypeRegistry(const TypeRegistry&) = delete;
  TypeRegistry& operator=(const TypeRegistry&) = delete;
  TypeRegistry(TypeRegistry&&) = default;
  TypeRegistry& operator=(TypeRegistry&&) = default;

  // Adds a type; a second type under a taken name is our own bug and is refused.
  const TypeInfo& add(TypeInfo info);
  const TypeInfo* find(std::string_view name) const;
  // Resolves the binding's type and operation, the type being one its object carries; what is
  // wrong, or an empty text (and then the binding is resolved). A binding whose type exists but
  // cannot serve it (no such operation, or its object does not carry the type) is marked inert:
  // its scene still opens and the binding does nothing; one naming no type keeps it from loading.
  struct Resolution {
    std::string problem;
    bool blocksLoad = false;
  };
  Resolution resolve(Binding& binding) const;
  // Whether any registered type has the operation: a message no type has can reach no one.
  bool anyTypeHas(Name operation) const { return operations_.count(operation.id()) != 0; }
  const std::deque<TypeInfo>& all() const { return types_; }

 private:
  std::deque<TypeInfo> types_;  // stable addresses: components point at their TypeInfo
  std::unordered_map<std::string_view, const TypeInfo*> byName_;
  std::unordered_set<std::uint32_t> operations_;  // by Name id, of every type
};

}  // namespace playtree
