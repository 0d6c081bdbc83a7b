#include "navigation/keyed_scene_select.h"

#include <memory>
#include <string>

#include "engine/core/check.h"
#include "engine/runtime/world.h"

namespace playtree::navigation {

namespace {

std::shared_ptr<const KeyedSceneSelect::Table> tableOf(const KeyedClass& keyedClass) {
  auto table = std::make_shared<KeyedSceneSelect::Table>();
  for (const KeyedRow& row : keyedClass.rows) {
    [[maybe_unused]] const bool fresh = table->emplace(row.key, row.scene).second;
    PLAYTREE_ASSERT(fresh, "a name-keyed table lists a key twice");
  }
  return table;
}

}  // namespace

TypeInfo KeyedSceneSelect::describe(const KeyedClass& keyedClass) {
  // Every component of the class shares the one table its type holds.
  return TypeBuilder<KeyedSceneSelect>{std::string(keyedClass.className)}
      .operation(keyedClass.operation,
                 [table = tableOf(keyedClass)](KeyedSceneSelect& select) { select.select(*table); })
      .build();
}

void KeyedSceneSelect::select(const Table& table) {
  // A name that is no key does nothing: no load, nothing reported.
  const auto found = table.find(std::string_view(object().name));
  if (found != table.end()) world().requestLoad(found->second);
}

}  // namespace playtree::navigation
