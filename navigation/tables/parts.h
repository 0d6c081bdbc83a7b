// Tables that are written in one file per edition and joined by level_select.cpp and
// next_buttons.cpp. The array bounds are the row counts each file must supply.
#pragma once

#include "navigation/route_tables.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <type_traits>

namespace playtree::navigation {

// Level-select rows, one file per edition, each joined from its blocks (the shared ones in
// shared_level_rows.h); the bounds are the row counts of the editions' tables.
extern const std::array<KeyedRow, 160> kSceneLevelSelectRows;
extern const std::array<KeyedRow, 150> kArSceneLevelSelectRows;
extern const std::array<KeyedRow, 160> kChSceneLevelSelectRows;
extern const std::array<KeyedRow, 120> kDeSceneLevelSelectRows;
extern const std::array<KeyedRow, 160> kFrSceneLevelSelectRows;
extern const std::array<KeyedRow, 160> kIsSceneLevelSelectRows;
extern const std::array<KeyedRow, 160> kItSceneLevelSelectRows;
extern const std::array<KeyedRow, 150> kPrSceneLevelSelectRows;
extern const std::array<KeyedRow, 160> kQpSceneLevelSelectRows;
extern const std::array<KeyedRow, 160> kRuSceneLevelSelectRows;

// Next-button classes, one file per edition, with the operations each edition's classes offer:
// Menu1 29, Menu4 19 (as one class or a chain of one-operation classes), Menu2 and Menu3 57,
// less the puzzle operations the Arabic and German classes lack.
extern const RouteClass kEnglishNextButtons[21];
extern const RouteClass kGermanNextButtons[21];
extern const RouteClass kArabicNextButtons[3];
extern const RouteClass kChineseNextButtons[3];
extern const RouteClass kFrenchNextButtons[3];
extern const RouteClass kSpanishNextButtons[3];
extern const RouteClass kItalianNextButtons[3];
extern const RouteClass kJapaneseNextButtons[3];
extern const RouteClass kPortugueseNextButtons[3];
extern const RouteClass kRussianNextButtons[3];

inline constexpr std::size_t kEnglishNextRoutes = 105;
inline constexpr std::size_t kGermanNextRoutes = 67;    // no Menu2 and Menu3 puzzle operations but its own 19
inline constexpr std::size_t kArabicNextRoutes = 86;    // Menu2 and Menu3: 38, without the German puzzles
inline constexpr std::size_t kRegularNextRoutes = 105;  // each of the other seven editions
inline constexpr std::size_t kChineseNextRoutes = kRegularNextRoutes;
inline constexpr std::size_t kFrenchNextRoutes = kRegularNextRoutes;
inline constexpr std::size_t kSpanishNextRoutes = kRegularNextRoutes;
inline constexpr std::size_t kItalianNextRoutes = kRegularNextRoutes;
inline constexpr std::size_t kJapaneseNextRoutes = kRegularNextRoutes;
inline constexpr std::size_t kPortugueseNextRoutes = kRegularNextRoutes;
inline constexpr std::size_t kRussianNextRoutes = kRegularNextRoutes;

// The next-button files define their arrays without a bound of their own, so the compiler would
// pad a short one with empty entries; these checks reject that.
template <class Block>
constexpr std::size_t rowCount() {
  if constexpr (std::is_array_v<Block>) return std::extent_v<Block>;
  else return std::tuple_size_v<Block>;
}

// The rows of several blocks (arrays of one row type) one after another, in a table as long as
// they are together.
template <class... Blocks>
constexpr auto join(const Blocks&... blocks) {
  using Row = std::remove_cvref_t<decltype(*std::begin((blocks, ...)))>;
  std::array<Row, (rowCount<Blocks>() + ...)> all{};
  auto out = all.begin();
  ((out = std::copy(std::begin(blocks), std::end(blocks), out)), ...);
  return all;
}

constexpr bool everyRowFilled(std::span<const KeyedRow> rows) {
  for (const KeyedRow& r : rows) {
    if (r.key.empty() || r.scene.empty()) return false;
  }
  return true;
}

constexpr bool everyClassFilled(std::span<const RouteClass> classes) {
  for (const RouteClass& c : classes) {
    if (c.className.empty() || c.routes.empty()) return false;
    for (const Route& r : c.routes) {
      if (r.operation.empty() || r.scene.empty()) return false;
    }
  }
  return true;
}

constexpr std::size_t routeCount(std::span<const RouteClass> classes) {
  std::size_t count = 0;
  for (const RouteClass& c : classes) count += c.routes.size();
  return count;
}

constexpr std::size_t advertCount(std::span<const RouteClass> classes) {
  std::size_t count = 0;
  for (const RouteClass& c : classes) {
    for (const Route& r : c.routes) count += r.advertFirst ? 1 : 0;
  }
  return count;
}

}  // namespace playtree::navigation
