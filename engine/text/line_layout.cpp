#include "engine/text/line_layout.h"

#include <algorithm>
#include <array>

#include "engine/text/utf8.h"

namespace playtree::text {
namespace {

bool isControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

// Format characters HarfBuzz hides (joiners, direction marks, variation selectors): they belong
// with the character before them whether or not a font maps them.
bool isIgnorable(char32_t cp) {
  return cp == 0x00AD || (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x202A && cp <= 0x202E) ||
         (cp >= 0x2060 && cp <= 0x2064) || (cp >= 0xFE00 && cp <= 0xFE0F) || cp == 0xFEFF;
}

bool provides(TTF_Font* font, char32_t cp) { return font && TTF_GlyphIsProvided32(font, cp) != 0; }

// Content's own font draws a run only whole, so that no word mixes two designs.
bool coversRun(TTF_Font* font, const std::u32string& run) {
  return font && std::all_of(run.begin(), run.end(), [font](char32_t cp) {
           return isControl(cp) || isIgnorable(cp) || provides(font, cp);
         });
}

// The fonts tried for a run, in order; the later ones open only when a character needs them.
class FallbackChain {
 public:
  FallbackChain(FontLibrary& fonts, int pixelSize, TTF_Font* explicitFont, Script script)
      : fonts_(fonts),
        pixelSize_(pixelSize),
        explicit_(explicitFont),
        faces_{faceFor(script), Face::Sans, Face::Chinese} {}

  TTF_Font* first() { return explicit_ ? explicit_ : fonts_.face(faces_.front(), pixelSize_); }

  TTF_Font* find(char32_t cp) {
    if (provides(explicit_, cp)) return explicit_;
    for (Face face : faces_) {
      if (TTF_Font* font = fonts_.face(face, pixelSize_); provides(font, cp)) return font;
    }
    return nullptr;
  }

 private:
  FontLibrary& fonts_;
  int pixelSize_;
  TTF_Font* explicit_;
  std::array<Face, 3> faces_;
};

TTF_Font* chooseFont(FallbackChain& chain, char32_t cp, const std::vector<Piece>& sofar) {
  if (isControl(cp)) return nullptr;
  TTF_Font* previous = sofar.empty() ? nullptr : sofar.back().font;
  if (isIgnorable(cp)) return sofar.empty() ? chain.first() : previous;
  // Spaces and punctuation stay with the font of the word before them.
  if (scriptOf(cp) == Script::Common && provides(previous, cp)) return previous;
  return chain.find(cp);
}

void addCharacter(std::vector<Piece>& pieces, TTF_Font* font, char32_t cp, const TextRun& run) {
  if (pieces.empty() || pieces.back().font != font) pieces.push_back({{}, font, run.script, run.direction});
  appendUtf8(pieces.back().text, cp);
}

std::vector<Piece> splitByFont(const TextRun& run, const std::u32string& codePoints, FallbackChain* chain) {
  std::vector<Piece> pieces;
  for (char32_t cp : codePoints) {
    addCharacter(pieces, chain ? chooseFont(*chain, cp, pieces) : nullptr, cp, run);
  }
  if (run.direction == Direction::RightToLeft) std::reverse(pieces.begin(), pieces.end());
  return pieces;
}

}  // namespace

std::vector<Piece> layoutLine(
    FontLibrary& fonts, std::string_view utf8, int pixelSize, Hint hint, const std::string& fontFile) {
  TTF_Font* explicitFont = fontFile.empty() ? nullptr : fonts.file(fontFile, pixelSize);
  const bool explicitMissing = !fontFile.empty() && !explicitFont;
  std::vector<Piece> line;
  for (const TextRun& run : splitRuns(utf8, hint)) {
    const std::u32string codePoints = decodeUtf8(run.text);
    FallbackChain chain(fonts, pixelSize, coversRun(explicitFont, codePoints) ? explicitFont : nullptr, run.script);
    for (Piece& piece : splitByFont(run, codePoints, explicitMissing ? nullptr : &chain)) {
      line.push_back(std::move(piece));
    }
  }
  return line;
}

}  // namespace playtree::text
