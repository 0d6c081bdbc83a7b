#include "activities/colouring.h"

namespace playtree::activities {

TypeInfo Brush::describe() {
  return TypeBuilder<Brush>("Brush").field("currentColor", &Brush::currentColor).build();
}

TypeInfo BrushColor::describe() {
  return TypeBuilder<BrushColor>("BrushColor").field("value", &BrushColor::value).build();
}

}  // namespace playtree::activities
