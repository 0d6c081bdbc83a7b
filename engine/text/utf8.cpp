#include "engine/text/utf8.h"

#include <cstdint>

namespace playtree::text {
namespace {

struct Lead {
  int length;              // bytes in the whole sequence, 0 for a byte that cannot start one
  char32_t bits;           // payload of the lead byte
  std::uint8_t firstLow;   // allowed range of the first continuation byte: it excludes
  std::uint8_t firstHigh;  // overlong forms, surrogates and values past U+10FFFF
};

Lead leadOf(std::uint8_t b) {
  if (b >= 0xC2 && b <= 0xDF) return {2, char32_t(b & 0x1F), 0x80, 0xBF};
  if (b == 0xE0) return {3, char32_t(b & 0x0F), 0xA0, 0xBF};
  if (b == 0xED) return {3, char32_t(b & 0x0F), 0x80, 0x9F};
  if (b >= 0xE1 && b <= 0xEF) return {3, char32_t(b & 0x0F), 0x80, 0xBF};
  if (b == 0xF0) return {4, char32_t(b & 0x07), 0x90, 0xBF};
  if (b >= 0xF1 && b <= 0xF3) return {4, char32_t(b & 0x07), 0x80, 0xBF};
  if (b == 0xF4) return {4, char32_t(b & 0x07), 0x80, 0x8F};
  return {0, 0, 0, 0};
}

}  // namespace

// An invalid sequence is replaced by its maximal subpart (the longest valid prefix), so one
// stray byte costs exactly one replacement and never swallows the character after it.
std::u32string decodeUtf8(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto b = static_cast<std::uint8_t>(utf8[i]);
    if (b < 0x80) {
      out.push_back(b);
      ++i;
      continue;
    }
    const Lead lead = leadOf(b);
    char32_t cp = lead.bits;
    int taken = 1;
    std::uint8_t low = lead.firstLow;
    std::uint8_t high = lead.firstHigh;
    while (taken < lead.length && i + taken < utf8.size()) {
      const auto c = static_cast<std::uint8_t>(utf8[i + taken]);
      if (c < low || c > high) break;
      cp = (cp << 6) | (c & 0x3F);
      low = 0x80;
      high = 0xBF;
      ++taken;
    }
    out.push_back(taken == lead.length ? cp : kReplacementCharacter);
    i += taken;
  }
  return out;
}

void appendUtf8(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementCharacter;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace playtree::text
