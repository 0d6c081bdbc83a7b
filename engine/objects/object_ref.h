#pragma once
// A handle to a scene object. It knows when its object is gone: a destroyed object's handle
// compares equal to none, so no holder ever reaches a dangling object.
#include <cstddef>
#include <cstdint>

namespace playtree {

class Object;
class ObjectTable;

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(std::nullptr_t) {}
  ObjectRef(const ObjectTable* table, std::uint32_t index, std::uint32_t generation)
      : table_(table), index_(index), generation_(generation) {}

  Object* get() const;  // none once the object is destroyed
  Object* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.get() == b.get(); }
  friend bool operator==(const ObjectRef& a, std::nullptr_t) { return a.get() == nullptr; }
  std::uint32_t slot() const { return index_; }

 private:
  const ObjectTable* table_ = nullptr;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace playtree
