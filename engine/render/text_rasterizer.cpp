#include "engine/render/text_rasterizer.h"

#include <memory>
#include <string>

#include "engine/components/text.h"
#include "engine/runtime/content_warning.h"
#include "engine/runtime/world.h"
#include "engine/text/text_renderer.h"

namespace playtree {
namespace {

// What of a text can show on a screen of that size: as many lines as fit twice over, each cut
// (at a character) to what the narrowest glyphs could fill. A megabyte of text then costs what a
// screenful costs.
std::string visiblePart(std::string_view text, int pixelHeight, int screenWidth, int screenHeight) {
  const int maxLines = 2 * screenHeight / pixelHeight + 1;
  const int maxChars = 8 * screenWidth / pixelHeight + 8;
  std::string out;
  int lines = 1, chars = 0;
  for (char ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c == '\n') {
      if (++lines > maxLines) break;
      chars = 0;
    } else if ((c & 0xC0) != 0x80 && ++chars > maxChars) {
      continue;  // the rest of an overlong line is off the screen
    } else if (chars > maxChars) {
      continue;
    }
    out += ch;
  }
  return out;
}

}  // namespace

TextRasterizer makeTextRasterizer(World& world) {
  // A warning while a Text is drawn (its font file missing, its size out of range, no face for its
  // script) names that component, as every content problem does.
  auto drawing = std::make_shared<const Text*>(nullptr);
  auto fonts = std::make_shared<text::FontLibrary>(text::FontLibrary::defaultDirectories(),
                                                   [&world, drawing](const std::string& warning) {
                                                     if (*drawing)
                                                       world.log().warningOnce(problemOf(**drawing, "", warning));
                                                     else world.log().warningOnce(warning);
                                                   });
  return [fonts, drawing, &world](const Text& t, int pixelHeight) -> SDL_Surface* {
    text::TextStyle style;
    style.pixelSize = pixelHeight;
    style.color = {255, 255, 255, 255};  // white, so the renderer's tint gives the text colour
    style.alignment = t.alignment;
    style.hint = t.language == "ja" ? text::Hint::Japanese : text::Hint::Chinese;
    if (!t.font.empty()) style.font = world.assetFile(t.font.path);
    *drawing = &t;
    SDL_Surface* drawn =
        text::renderText(*fonts, visiblePart(t.text, pixelHeight, world.screenWidth(), world.screenHeight()), style);
    *drawing = nullptr;
    return drawn;
  };
}

}  // namespace playtree
