// Classes with a single operation are written one row per class; this turns such rows into the
// RouteClass shape that the other tables share, pointing into the rows themselves.
#pragma once

#include "navigation/route_tables.h"

#include <array>
#include <cstddef>

namespace playtree::navigation {

struct SingleRouteRow {
  std::string_view className;
  Route route;
};

template <std::size_t N>
consteval std::array<RouteClass, N> asRouteClasses(const SingleRouteRow (&rows)[N]) {
  std::array<RouteClass, N> classes{};
  for (std::size_t i = 0; i < N; ++i) {
    classes[i] = {rows[i].className, {&rows[i].route, 1}};
  }
  return classes;
}

}  // namespace playtree::navigation
