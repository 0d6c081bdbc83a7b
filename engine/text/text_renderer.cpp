/*
 * Turns UTF-8 text into one coloured surface, either a single line or a block of stacked lines.
 * Each line is split into pieces by font, the pieces are drawn as white coverage and joined on a
 * common baseline, and the colour is painted once over the finished result. Both entry points
 * reject empty text and sizes out of range before any font is looked up. The caller owns the
 * returned surface; nullptr means nothing was drawn.
 */
#include "engine/text/text_renderer.h"

#include <algorithm>
#include <vector>

#include "engine/text/canvas.h"
#include "engine/text/line_layout.h"
#include "engine/text/piece_render.h"

namespace playtree::text {
namespace {

// Aligns pieces by baseline rather than by top edge. With baselines 20 and 16 and heights 25 and
// 24, ascent is 20 and descent 8, so the canvas is 28 rows high and the second piece starts at row
// 4.
SurfacePtr composeLine(const std::vector<InkedPiece>& pieces) {
  int width = 0, ascent = 0, descent = 0;
  for (const InkedPiece& p : pieces) {
    width += p.surface->w;
    ascent = std::max(ascent, p.baseline);
    descent = std::max(descent, p.surface->h - p.baseline);
  }
  SurfacePtr canvas = newCanvas(width, ascent + descent);
  if (!canvas) return nullptr;
  int x = 0;
  for (const InkedPiece& p : pieces) {
    stamp(canvas.get(), p.surface.get(), x, ascent - p.baseline);
    x += p.surface->w;
  }
  return canvas;
}

SurfacePtr coverageOfLine(
    FontLibrary& fonts, std::string_view utf8, int pixelSize, Hint hint, const std::string& fontFile) {
  std::vector<InkedPiece> inked;
  for (const Piece& piece : layoutLine(fonts, utf8, pixelSize, hint, fontFile)) {
    InkedPiece drawn = renderPiece(piece, pixelSize);
    // composeLine dereferences every surface, so pieces that drew nothing must be dropped here.
    if (drawn.surface) inked.push_back(std::move(drawn));
  }
  return inked.empty() ? nullptr : composeLine(inked);
}

// Far above any on-screen text; it keeps surface arithmetic well inside int.
constexpr int kLargestPixelSize = 2048;

bool validSize(FontLibrary& fonts, int pixelSize) {
  if (pixelSize >= 1 && pixelSize <= kLargestPixelSize) return true;
  fonts.warn("size must be 1 to " + std::to_string(kLargestPixelSize) + " pixels, got " + std::to_string(pixelSize));
  return false;
}

// The views point into utf8, which must outlive them. "a\r\n\nb" gives "a", "" and "b"; a trailing
// newline adds an empty last line.
std::vector<std::string_view> splitLines(std::string_view utf8) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = utf8.find('\n', start);
    std::string_view line = utf8.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

int offsetFor(Alignment alignment, int width, int blockWidth) {
  switch (alignment) {
    case Alignment::Left:
      return 0;
    case Alignment::Center:
      // The odd pixel goes to the right: width 60 in a block of 101 starts at 20.
      return (blockWidth - width) / 2;
    case Alignment::Right:
      return blockWidth - width;
  }
  return 0;
}

// An empty line keeps the height of a line in the Latin face, or of a placeholder line.
int emptyLineHeight(FontLibrary& fonts, int pixelSize) {
  TTF_Font* sans = fonts.face(Face::Sans, pixelSize);
  return sans ? TTF_FontHeight(sans) : placeholderAscent(pixelSize) + placeholderDescent(pixelSize);
}

// A null entry still takes emptyHeight, and both loops must add the same heights or lines would
// land outside their rows. If no line has width, the result is nullptr.
SurfacePtr stackLines(const std::vector<SurfacePtr>& lines, int emptyHeight, Alignment alignment) {
  int width = 0, height = 0;
  for (const SurfacePtr& line : lines) {
    width = std::max(width, line ? line->w : 0);
    height += line ? line->h : emptyHeight;
  }
  SurfacePtr canvas = width > 0 ? newCanvas(width, height) : nullptr;
  if (!canvas) return nullptr;
  int y = 0;
  for (const SurfacePtr& line : lines) {
    if (line) stamp(canvas.get(), line.get(), offsetFor(alignment, line->w, width), y);
    y += line ? line->h : emptyHeight;
  }
  return canvas;
}

}  // namespace

SDL_Surface* renderLine(
    FontLibrary& fonts, std::string_view utf8, int pixelSize, SDL_Color color, Hint hint, const std::string& fontFile) {
  if (utf8.empty() || !validSize(fonts, pixelSize)) return nullptr;
  SurfacePtr line = coverageOfLine(fonts, utf8, pixelSize, hint, fontFile);
  if (line) paint(line.get(), color);
  return line.release();
}

SDL_Surface* renderText(FontLibrary& fonts, std::string_view utf8, const TextStyle& style) {
  if (utf8.empty() || !validSize(fonts, style.pixelSize)) return nullptr;
  std::vector<SurfacePtr> lines;
  for (std::string_view line : splitLines(utf8)) {
    // Each line is laid out as its own paragraph, so its first strong character sets its direction
    // whatever the lines around it hold.
    lines.push_back(line.empty() ? nullptr : coverageOfLine(fonts, line, style.pixelSize, style.hint, style.font));
  }
  SurfacePtr block = stackLines(lines, emptyLineHeight(fonts, style.pixelSize), style.alignment);
  if (block) paint(block.get(), style.color);
  return block.release();
}

}  // namespace playtree::text
