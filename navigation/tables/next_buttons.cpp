// All next-button classes, joined from the per-edition files into one list.
#include "navigation/route_tables.h"
#include "navigation/tables/parts.h"

#include <type_traits>

namespace playtree::navigation {

static_assert(kEnglishNextRoutes + kGermanNextRoutes + kArabicNextRoutes + kChineseNextRoutes + kFrenchNextRoutes +
                  kSpanishNextRoutes + kItalianNextRoutes + kJapaneseNextRoutes + kPortugueseNextRoutes +
                  kRussianNextRoutes ==
              993);

std::span<const RouteClass> nextButtonClasses() {
  static const auto all = join(kEnglishNextButtons,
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
