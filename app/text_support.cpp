/*
 * Gives the renderer a function that styles and draws a Text through one font library, shared by
 * every call and every copy of the function.
 */
#include "app/text_support.h"

#include <memory>

#include "engine/components/text.h"
#include "engine/runtime/engine.h"
#include "engine/text/text_renderer.h"

namespace playtree::app {

// The returned function keeps a reference to the engine, which must outlive it.
TextRasterizer makeTextRasterizer(Engine& engine) {
  auto fonts = std::make_shared<text::FontLibrary>(text::FontLibrary::defaultDirectories(),
                                                   [&engine](const std::string& warning) { engine.log().warningOnce(warning); });
  return [fonts, &engine](const Text& t, int pixelHeight) -> SDL_Surface* {
    text::TextStyle style;
    style.pixelSize = pixelHeight;
    style.color = {255, 255, 255, 255};  // white, so the renderer's tint gives the text colour
    style.alignment = t.alignment;
    // Any language but exactly "ja", even an empty one, takes the Chinese hint.
    style.hint = t.language == "ja" ? text::Hint::Japanese : text::Hint::Chinese;
    if (!t.font.empty()) style.font = engine.assetFile(t.font.path);
    return text::renderText(*fonts, t.text, style);
  };
}

}  // namespace playtree::app
