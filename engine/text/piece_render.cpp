#include "engine/text/piece_render.h"

#include <algorithm>
#include <string>

#include "engine/text/utf8.h"

namespace playtree::text {
namespace {

bool inkInRow(SDL_Surface* surface, int y) {
  const std::uint32_t* pixels = pixelRow(surface, y);
  return std::any_of(pixels, pixels + surface->w, [](std::uint32_t p) { return (p >> 24) != 0; });
}

// SDL_ttf grows the surface past the font's height when marks stack above the ascent or below
// the descent, and does not say which. Ink in the top row means the growth went upwards.
int baselineOf(TTF_Font* font, SDL_Surface* surface) {
  const int extra = surface->h - TTF_FontHeight(font);
  const bool grewUp = extra > 0 && inkInRow(surface, 0);
  return TTF_FontAscent(font) + (grewUp ? extra : 0);
}

InkedPiece renderShaped(const Piece& piece) {
  TTF_SetFontDirection(piece.font, piece.direction == Direction::RightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(piece.font, std::string(isoTag(piece.script)).c_str());
  SurfacePtr drawn(TTF_RenderUTF8_Blended(piece.font, piece.text.c_str(), SDL_Color{255, 255, 255, 255}));
  if (!drawn) return {};  // only zero-width text (joiners and the like) renders nothing
  if (drawn->format->format != SDL_PIXELFORMAT_ARGB8888) {
    drawn.reset(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!drawn) return {};
  }
  const int baseline = baselineOf(piece.font, drawn.get());
  return {std::move(drawn), baseline};
}

bool isSpace(char32_t cp) { return cp == U' ' || cp == 0x00A0 || cp == 0x3000 || (cp >= 0x2000 && cp <= 0x200A); }

void fillRect(SDL_Surface* surface, int x, int y, int w, int h) {
  const SDL_Rect rect{x, y, w, h};
  SDL_FillRect(surface, &rect, 0xFFFFFFFF);
}

// A hollow box per character the size of a capital, a blank advance per space.
InkedPiece renderBoxes(const Piece& piece, int pixelSize) {
  const std::u32string codePoints = decodeUtf8(piece.text);
  const int advance = std::max(3, pixelSize * 3 / 5);
  const int ascent = placeholderAscent(pixelSize);
  SurfacePtr canvas = newCanvas(advance * static_cast<int>(codePoints.size()), ascent + placeholderDescent(pixelSize));
  if (!canvas) return {};
  const int stroke = std::max(1, pixelSize / 16);
  const int width = std::max(stroke * 2 + 1, advance - std::max(1, pixelSize / 8));
  const int height = std::max(stroke * 2 + 1, pixelSize * 7 / 10);
  for (std::size_t i = 0; i < codePoints.size(); ++i) {
    if (isSpace(codePoints[i])) continue;
    const int left = static_cast<int>(i) * advance + (advance - width) / 2;
    const int top = ascent - height;
    fillRect(canvas.get(), left, top, width, stroke);
    fillRect(canvas.get(), left, ascent - stroke, width, stroke);
    fillRect(canvas.get(), left, top, stroke, height);
    fillRect(canvas.get(), left + width - stroke, top, stroke, height);
  }
  return {std::move(canvas), ascent};
}

}  // namespace

int placeholderAscent(int pixelSize) { return std::max(1, pixelSize * 4 / 5); }

int placeholderDescent(int pixelSize) { return std::max(1, pixelSize / 5); }

InkedPiece renderPiece(const Piece& piece, int pixelSize) {
  return piece.font ? renderShaped(piece) : renderBoxes(piece, pixelSize);
}

}  // namespace playtree::text
