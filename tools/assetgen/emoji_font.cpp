/*
 * Renders an emoji sequence to an Image through SDL_ttf. The constructor starts the library and
 * opens the font, and the destructor undoes both, so the font handle is valid for the object's
 * whole life. Rendering checks the glyphs, encodes the sequence as UTF-8, draws it and copies the
 * surface into an Image. Failures are thrown as runtime errors, with code points spelled out where
 * they matter.
 */
#include "tools/assetgen/emoji_font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace assetgen {

namespace {

// The colour font carries a single bitmap strike of this size; asking for it avoids rescaling.
constexpr int kStrikeSize = 109;

// These two shape or join the characters around them and are not drawn themselves, so render()
// does not demand glyphs for them.
constexpr char32_t kVariationSelector = 0xFE0F;
constexpr char32_t kZeroWidthJoiner = 0x200D;

// Picks one to four bytes by the size of the code point: U+1F431 becomes F0 9F 90 B1. The values
// are not validated, so callers must pass real Unicode code points.
std::string toUtf8(std::u32string_view codepoints) {
  std::string out;
  for (char32_t c : codepoints) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Reads from a converted copy, which is freed here; the surface passed in still belongs to the
// caller. RGBA32 fixes the byte order as r, g, b, a on any machine, which the indexing below
// relies on.
Image toImage(SDL_Surface* rendered) {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
      SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba)
    throw std::runtime_error(std::string("cannot convert emoji surface: ") + SDL_GetError());
  Image image(rgba->w, rgba->h);
  const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are found by pitch and not by 4 * w, since SDL may pad the end of each row.
    const std::uint8_t* row = bytes + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x)
      image.at(x, y) = {row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]};
  }
  return image;
}

}  // namespace

std::string describeCodepoints(std::u32string_view codepoints) {
  std::string out;
  for (char32_t c : codepoints) {
    char buffer[16];
    // The leading space is left out for the first code point, and short values are padded to four
    // digits, so 0x41 reads U+0041.
    std::snprintf(buffer, sizeof buffer, "%sU+%04X", out.empty() ? "" : " ",
                  static_cast<unsigned>(c));
    out += buffer;
  }
  return out;
}

EmojiFont::EmojiFont(const std::filesystem::path& file) : file_(file) {
  if (TTF_Init() != 0)
    throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
  font_ = TTF_OpenFont(file.string().c_str(), kStrikeSize);
  if (!font_) {
    // The message is copied before TTF_Quit. The shutdown must happen here because a constructor
    // that throws never has its destructor run.
    const std::string reason = TTF_GetError();
    TTF_Quit();
    throw std::runtime_error("cannot open emoji font " + file.string() + ": " + reason);
  }
}

EmojiFont::~EmojiFont() {
  // The font has to be closed while the library is still running.
  TTF_CloseFont(font_);
  TTF_Quit();
}

Image EmojiFont::render(std::u32string_view codepoints) const {
  if (codepoints.empty()) throw std::runtime_error("empty emoji code point sequence");
  // SDL_ttf draws a placeholder for a missing glyph instead of failing, so each code point is
  // checked before rendering.
  for (char32_t c : codepoints) {
    if (c == kVariationSelector || c == kZeroWidthJoiner) continue;
    if (!TTF_GlyphIsProvided32(font_, static_cast<Uint32>(c)))
      throw std::runtime_error(file_.string() + " has no glyph for " +
                               describeCodepoints(std::u32string_view(&c, 1)));
  }
  const SDL_Color white{255, 255, 255, 255};
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rendered(
      TTF_RenderUTF8_Blended(font_, toUtf8(codepoints).c_str(), white), SDL_FreeSurface);
  if (!rendered)
    throw std::runtime_error("cannot render " + describeCodepoints(codepoints) + ": " +
                             TTF_GetError());
  Image image = toImage(rendered.get());
  // A glyph can exist and still draw nothing; without this check a blank picture would be passed
  // on.
  if (opaqueBounds(image).empty())
    throw std::runtime_error(file_.string() + " renders " + describeCodepoints(codepoints) +
                             " as nothing visible");
  return image;
}

}  // namespace assetgen
