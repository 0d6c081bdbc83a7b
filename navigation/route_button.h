// RouteButton: the one implementation behind every navigation class whose operations each open a
// fixed scene (language buttons, entry moves, next-level and back buttons). Each registered class
// is a RouteButton whose type is built from that class's table row.
#pragma once

#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"
#include "navigation/route_tables.h"

namespace playtree::navigation {

class RouteButton : public Component {
 public:
  // One operation per route, named and bound exactly as the table gives them.
  static TypeInfo describe(const RouteClass& routeClass);

 private:
  void open(const Route& route);
};

}  // namespace playtree::navigation
