#pragma once
// A line (or lines) of text drawn at its object; size is the glyph height in pixels on screen for
// a screen-space object, and in hundredths of a world unit otherwise (like a sprite's pixels).
#include "engine/core/text_alignment.h"
#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

namespace playtree {

class Text : public Component {
 public:
  using Alignment = text::Alignment;
  std::string text;
  AssetPath font;        // empty: chosen by the script of the text
  std::string language;  // "ja" draws Han characters in their Japanese forms; empty: Chinese forms
  std::int32_t size = 32;
  Color color{0, 0, 0, 1};
  Alignment alignment = Alignment::Center;
  std::int32_t order = 0;
  static TypeInfo describe();
};

}  // namespace playtree
