#include "navigation/route_button.h"

#include "engine/runtime/world.h"
#include "services/ads.h"

#include <string>

namespace playtree::navigation {

TypeInfo RouteButton::describe(const RouteClass& routeClass) {
  TypeBuilder<RouteButton> builder{std::string(routeClass.className)};
  for (const Route& route : routeClass.routes) {
    // The route's texts are static table data, so capturing the row by value is enough.
    builder.operation(route.operation, [route](RouteButton& button) { button.open(route); });
  }
  return builder.build();
}

void RouteButton::open(const Route& route) {
  // The advert call returns at once whether or not it showed anything; the load follows anyway.
  if (route.advertFirst) services::ADS::showAd(world());
  world().requestLoad(route.scene);
}

}  // namespace playtree::navigation
