// All next-button classes, joined from the per-edition files into one list.
#include "navigation/route_tables.h"
#include "navigation/tables/parts.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <type_traits>

namespace playtree::navigation {

namespace {

// Joins ten per-edition lists into one array, built at run time on the first request and checked
// by compile-time totals. This sum changes whenever an edition's route constant does.
static_assert(kEnglishNextRoutes + kGermanNextRoutes + kArabicNextRoutes + kChineseNextRoutes + kFrenchNextRoutes +
                  kSpanishNextRoutes + kItalianNextRoutes + kJapaneseNextRoutes + kPortugueseNextRoutes +
                  kRussianNextRoutes ==
              993);

// The array sizes are deduced from the arguments and added up to give the result size. The comma
// fold runs left to right, and std::copy returns the end of what it wrote, so each part starts
// where the previous one stopped.
template <std::size_t... N>
std::array<RouteClass, (N + ...)> joined(const RouteClass (&... parts)[N]) {
  std::array<RouteClass, (N + ...)> all{};
  auto out = all.begin();
  ((out = std::copy(std::begin(parts), std::end(parts), out)), ...);
  return all;
}

}  // namespace

// The local static is built once, even with concurrent first callers, and outlives the returned
// span.
std::span<const RouteClass> nextButtonClasses() {
  static const auto all = joined(kEnglishNextButtons,
                                 kGermanNextButtons,
                                 kArabicNextButtons,
                                 kChineseNextButtons,
                                 kFrenchNextButtons,
                                 kSpanishNextButtons,
                                 kItalianNextButtons,
                                 kJapaneseNextButtons,
                                 kPortugueseNextButtons,
                                 kRussianNextButtons);
  static_assert(std::tuple_size_v<std::remove_const_t<decltype(all)>> == 66);
  return all;
}

}  // namespace playtree::navigation
