#pragma once
// Owns every live scene object in slots with generation counts; handles are slot + generation.
#include <memory>
#include <vector>

#include "engine/objects/object_ref.h"

namespace playtree {

class ObjectTable {
 public:
  ObjectTable();
  ~ObjectTable();
  ObjectTable(const ObjectTable&) = delete;
  ObjectTable& operator=(const ObjectTable&) = delete;

  ObjectRef add(std::unique_ptr<Object> object);
  void remove(ObjectRef ref);  // frees the slot; every handle to it becomes none
  Object* resolve(std::uint32_t index, std::uint32_t generation) const {
    if (index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[index];
    return slot.generation == generation ? slot.object.get() : nullptr;
  }

 private:
  struct Slot {
    std::unique_ptr<Object> object;
    std::uint32_t generation = 1;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

inline Object* ObjectRef::get() const { return table_ ? table_->resolve(index_, generation_) : nullptr; }

}  // namespace playtree
