#pragma once
// Splits a paragraph of text into runs that one font and one shaping direction can draw, in the
// order they appear on screen from left to right. SDL_ttf shapes a run but neither picks fonts by
// script nor reorders mixed-direction text, so this module does both before it is called.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace playtree::text {

enum class Script : std::uint8_t {
  Common,  // digits, spaces, punctuation, symbols, marks: take the script of their neighbours
  Latin,
  Cyrillic,
  Greek,
  Arabic,
  Hebrew,
  Han,       // ideographs; a run of them reads as Chinese unless the paragraph is Japanese
  Kana,      // hiragana and katakana; only single code points have it
  Japanese,  // runs only: Han and kana of a Japanese paragraph
  Hangul,
};

enum class Direction : std::uint8_t { LeftToRight, RightToLeft };

// How to read a paragraph of Han characters without kana, which could be either language.
enum class Hint : std::uint8_t { Chinese, Japanese };

struct TextRun {
  std::string text;  // UTF-8 in reading order; a right-to-left run is reversed by its shaper
  Script script = Script::Common;
  Direction direction = Direction::LeftToRight;

  bool operator==(const TextRun&) const = default;
};

Script scriptOf(char32_t codePoint);
std::string_view scriptName(Script script);
std::string_view isoTag(Script script);  // the ISO 15924 tag HarfBuzz takes, such as "Arab"

// A simplified bidirectional layout of one paragraph (no line breaks, no explicit embeddings):
// the paragraph direction comes from its first strong character, numbers stay left-to-right,
// neutrals follow their surroundings. Invalid UTF-8 shows as U+FFFD.
std::vector<TextRun> splitRuns(std::string_view utf8, Hint hint = Hint::Chinese);

std::ostream& operator<<(std::ostream& out, const TextRun& run);

}  // namespace playtree::text
