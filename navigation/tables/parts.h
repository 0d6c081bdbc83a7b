// Tables that are written in one file per edition and joined by level_select.cpp and
// next_buttons.cpp. The array bounds are the row counts each file must supply.
#pragma once

#include "navigation/route_tables.h"

#include <cstddef>

namespace playtree::navigation {

// Level-select rows, one file per edition.
extern const KeyedRow kSceneLevelSelectRows[160];
extern const KeyedRow kArSceneLevelSelectRows[150];
extern const KeyedRow kChSceneLevelSelectRows[160];
extern const KeyedRow kDeSceneLevelSelectRows[120];
extern const KeyedRow kFrSceneLevelSelectRows[160];
extern const KeyedRow kIsSceneLevelSelectRows[160];
extern const KeyedRow kItSceneLevelSelectRows[160];
extern const KeyedRow kPrSceneLevelSelectRows[150];
extern const KeyedRow kQpSceneLevelSelectRows[160];
extern const KeyedRow kRuSceneLevelSelectRows[160];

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

inline constexpr std::size_t kEnglishNextRoutes = 29 + 1 + 18 + 57;
inline constexpr std::size_t kGermanNextRoutes = 29 + 1 + 18 + 19;
inline constexpr std::size_t kArabicNextRoutes = 29 + 19 + 38;
inline constexpr std::size_t kRegularNextRoutes = 29 + 19 + 57;  // each of the other seven editions
inline constexpr std::size_t kChineseNextRoutes = kRegularNextRoutes;
inline constexpr std::size_t kFrenchNextRoutes = kRegularNextRoutes;
inline constexpr std::size_t kSpanishNextRoutes = kRegularNextRoutes;
inline constexpr std::size_t kItalianNextRoutes = kRegularNextRoutes;
inline constexpr std::size_t kJapaneseNextRoutes = kRegularNextRoutes;
inline constexpr std::size_t kPortugueseNextRoutes = kRegularNextRoutes;
inline constexpr std::size_t kRussianNextRoutes = kRegularNextRoutes;

// The files define these arrays without a bound of their own, so the compiler pads a short one
// with empty entries; these checks reject that.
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
