// Which script a code point belongs to: the blocks the game's ten languages (and their
// neighbours) use. Everything outside the table is Common and borrows its neighbours' script.
#include <algorithm>
#include <array>
#include <iterator>

#include "engine/core/enum_table.h"
#include "engine/text/script_runs.h"

namespace playtree::text {
namespace {

struct ScriptRange {
  char32_t first;
  char32_t last;
  Script script;
};

// Sorted by first code point, no overlaps.
constexpr ScriptRange kRanges[] = {
    {0x0041, 0x005A, Script::Latin},     // A-Z
    {0x0061, 0x007A, Script::Latin},     // a-z
    {0x00AA, 0x00AA, Script::Latin},     // feminine ordinal
    {0x00BA, 0x00BA, Script::Latin},     // masculine ordinal
    {0x00C0, 0x00D6, Script::Latin},     // Latin-1 letters
    {0x00D8, 0x00F6, Script::Latin},     // Latin-1 letters
    {0x00F8, 0x02AF, Script::Latin},     // Latin-1, Extended-A/B, IPA
    {0x0370, 0x03FF, Script::Greek},     // Greek and Coptic
    {0x0400, 0x052F, Script::Cyrillic},  // Cyrillic and its supplement
    {0x0590, 0x05FF, Script::Hebrew},    // Hebrew
    {0x0600, 0x06FF, Script::Arabic},    // Arabic
    {0x0750, 0x077F, Script::Arabic},    // Arabic Supplement
    {0x08A0, 0x08FF, Script::Arabic},    // Arabic Extended-A
    {0x1100, 0x11FF, Script::Hangul},    // Hangul Jamo
    {0x1C80, 0x1C8F, Script::Cyrillic},  // Cyrillic Extended-C
    {0x1E00, 0x1EFF, Script::Latin},     // Latin Extended Additional
    {0x1F00, 0x1FFF, Script::Greek},     // Greek Extended
    {0x2C60, 0x2C7F, Script::Latin},     // Latin Extended-C
    {0x2DE0, 0x2DFF, Script::Cyrillic},  // Cyrillic Extended-A
    {0x2E80, 0x2FDF, Script::Han},       // CJK and Kangxi radicals
    {0x3005, 0x3005, Script::Han},       // ideographic iteration mark
    {0x3007, 0x3007, Script::Han},       // ideographic zero
    {0x3021, 0x3029, Script::Han},       // Hangzhou numerals
    {0x3041, 0x309F, Script::Kana},      // Hiragana
    {0x30A0, 0x30FA, Script::Kana},      // Katakana
    {0x30FC, 0x30FF, Script::Kana},      // Katakana marks; the middle dot U+30FB is shared with Chinese
    {0x3131, 0x318E, Script::Hangul},    // Hangul Compatibility Jamo
    {0x31F0, 0x31FF, Script::Kana},      // Katakana Phonetic Extensions
    {0x3400, 0x4DBF, Script::Han},       // CJK Extension A
    {0x4E00, 0x9FFF, Script::Han},       // CJK Unified Ideographs
    {0xA640, 0xA69F, Script::Cyrillic},  // Cyrillic Extended-B
    {0xA720, 0xA7FF, Script::Latin},     // Latin Extended-D
    {0xAC00, 0xD7AF, Script::Hangul},    // Hangul Syllables
    {0xF900, 0xFAFF, Script::Han},       // CJK Compatibility Ideographs
    {0xFB00, 0xFB06, Script::Latin},     // Latin ligatures
    {0xFB1D, 0xFB4F, Script::Hebrew},    // Hebrew presentation forms
    {0xFB50, 0xFDFF, Script::Arabic},    // Arabic Presentation Forms-A
    {0xFE70, 0xFEFE, Script::Arabic},    // Arabic Presentation Forms-B
    {0xFF21, 0xFF3A, Script::Latin},     // fullwidth A-Z
    {0xFF41, 0xFF5A, Script::Latin},     // fullwidth a-z
    {0xFF66, 0xFF9D, Script::Kana},      // halfwidth katakana
    {0x20000, 0x3134F, Script::Han},     // CJK Extensions B to G
};

struct ScriptLabel {
  Script script;
  std::string_view name;
  std::string_view tag;
};

// One row per Script, in enum order.
constexpr ScriptLabel kLabels[] = {
    {Script::Common, "Common", "Zyyy"},
    {Script::Latin, "Latin", "Latn"},
    {Script::Cyrillic, "Cyrillic", "Cyrl"},
    {Script::Greek, "Greek", "Grek"},
    {Script::Arabic, "Arabic", "Arab"},
    {Script::Hebrew, "Hebrew", "Hebr"},
    {Script::Han, "Han", "Hani"},
    {Script::Kana, "Kana", "Kana"},
    {Script::Japanese, "Japanese", "Hani"},  // HarfBuzz has no mixed Han+kana tag; both shape alike
    {Script::Hangul, "Hangul", "Hang"},
};
static_assert(rowsInEnumOrder<&ScriptLabel::script>(kLabels, Script::Hangul));

constexpr bool rangesSorted() {
  for (std::size_t i = 0; i < std::size(kRanges); ++i) {
    if (kRanges[i].first > kRanges[i].last) return false;
    if (i > 0 && kRanges[i - 1].last >= kRanges[i].first) return false;
  }
  return true;
}
static_assert(rangesSorted());

}  // namespace

Script scriptOf(char32_t codePoint) {
  const auto after =
      std::upper_bound(std::begin(kRanges), std::end(kRanges), codePoint, [](char32_t cp, const ScriptRange& r) {
        return cp < r.first;
      });
  if (after == std::begin(kRanges)) return Script::Common;
  const ScriptRange& range = *std::prev(after);
  return codePoint <= range.last ? range.script : Script::Common;
}

std::string_view scriptName(Script script) { return kLabels[static_cast<std::size_t>(script)].name; }

std::string_view isoTag(Script script) { return kLabels[static_cast<std::size_t>(script)].tag; }

}  // namespace playtree::text
