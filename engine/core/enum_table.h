#pragma once
// The compile-time check of a table that holds one row per enumerator, in enum order, so that a
// row is found by its enumerator's value: static_assert(rowsInEnumOrder<&Row::key>(kTable, Last)).
#include <cstddef>
#include <iterator>

namespace playtree {

// True when `table` has a row for every enumerator up to `last` and no more, and row i's `Key`
// member is the enumerator of value i.
template <auto Key, class Table, class Enum>
constexpr bool rowsInEnumOrder(const Table& table, Enum last) {
  if (std::size(table) != static_cast<std::size_t>(last) + 1) return false;
  std::size_t i = 0;
  for (const auto& row : table)
    if (static_cast<std::size_t>(row.*Key) != i++) return false;
  return true;
}

}  // namespace playtree
