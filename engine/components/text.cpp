/*
 * Registers the text component's fields for reflection; the component is plain data, with no
 * layout or drawing code of its own.
 */
#include "engine/components/text.h"

namespace playtree {

TypeInfo Text::describe() {
  return TypeBuilder<Text>("Text")
      .field("text", &Text::text)
      .field("font", &Text::font)
      .field("language", &Text::language)
      .field("size", &Text::size)
      .field("color", &Text::color)
      .field("alignment", &Text::alignment, {"left", "center", "right"})
      .field("order", &Text::order)
      .build();
}

}  // namespace playtree
