/*
 * Checks decodeUtf8 and appendUtf8 through two tables, with one test made from each row. The
 * decode rows pair raw bytes, well formed or broken, with the code points that must come out. The
 * encode rows sit at the limits where the byte length changes, and their output goes back through
 * decodeUtf8, so the two functions are held to fixed bytes and to each other.
 */
#include "engine/text/utf8.h"

#include <gtest/gtest.h>

namespace playtree::text {
namespace {

constexpr char32_t R = kReplacementCharacter;

struct DecodeCase {
  // Ends the generated test's name, so within a table it must be unique and made of letters and
  // digits, as GoogleTest asks.
  const char* name;
  // A view made from a plain literal stops at the first NUL, so EmbeddedNul passes its length of
  // 3. Where a hex escape is followed by a or b the literal is split in two, since "\x80b" would
  // read the b as one more hex digit.
  std::string_view bytes;
  std::u32string expected;
};

class DecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, DecodesOrReplaces) { EXPECT_EQ(decodeUtf8(GetParam().bytes), GetParam().expected); }

// Replacement follows the "maximal subpart" practice: one U+FFFD per broken sequence, and the
// byte that broke it starts again, so text after a fault survives.
INSTANTIATE_TEST_SUITE_P(Utf8,
                         DecodeTest,
                         testing::Values(DecodeCase{"Ascii", "abc", U"abc"},
                                         DecodeCase{"TwoBytes", "\xC3\xA9", U"\u00E9"},
                                         DecodeCase{"ThreeBytes", "\xE4\xB8\xAD", U"\u4E2D"},
                                         DecodeCase{"FourBytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
                                         DecodeCase{
                                             "EmbeddedNul", std::string_view("a\0b", 3), std::u32string(U"a\0b", 3)},
                                         DecodeCase{"LoneContinuation",
                                                    "a\x80"
                                                    "b",
                                                    {U'a', R, U'b'}},
                                         DecodeCase{"TruncatedAtEnd", "a\xC3", {U'a', R}},
                                         DecodeCase{"TruncatedBeforeAscii",
                                                    "\xE4\xB8"
                                                    "a",
                                                    {R, U'a'}},
                                         DecodeCase{"TruncatedBeforeLead", "\xE4\xB8\xE4\xB8\xAD", {R, U'\u4E2D'}},
                                         DecodeCase{"OverlongTwoBytes", "\xC0\xAF", {R, R}},
                                         DecodeCase{"OverlongThreeBytes", "\xE0\x80\xAF", {R, R, R}},
                                         DecodeCase{"OverlongFourBytes", "\xF0\x8F\xBF\xBF", {R, R, R, R}},
                                         DecodeCase{"Surrogate", "\xED\xA0\x80", {R, R, R}},
                                         DecodeCase{"AboveMaximum", "\xF4\x90\x80\x80", {R, R, R, R}},
                                         DecodeCase{"InvalidLead", "\xF5\xFF", {R, R}},
                                         DecodeCase{"LargestCodePoint", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct EncodeCase {
  const char* name;
  // Wide enough for values that are no code point, such as 0x110000, which the table uses on
  // purpose.
  char32_t codePoint;
  std::string_view expected;
};

class EncodeTest : public testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeTest, EncodesAndDecodesBack) {
  std::string out;
  appendUtf8(out, GetParam().codePoint);
  EXPECT_EQ(out, GetParam().expected);
  const std::u32string back = decodeUtf8(out);
  // Stops the test here on a wrong size, because back[0] is read below. One code point is due for
  // the replaced inputs too: 0xD800 is written as EF BF BD, which decodes to a single U+FFFD.
  ASSERT_EQ(back.size(), 1u);
  // Surrogates and values above 0x10FFFF come back as the replacement, not as themselves, so the
  // round trip is compared for the other values alone.
  if (GetParam().codePoint <= 0x10FFFF && (GetParam().codePoint < 0xD800 || GetParam().codePoint > 0xDFFF)) {
    EXPECT_EQ(back[0], GetParam().codePoint);
  }
}

// The rows stand in pairs around a change of length: 0x7FF still fits two bytes (DF BF), while
// 0x800 needs three (E0 A0 80).
INSTANTIATE_TEST_SUITE_P(Utf8,
                         EncodeTest,
                         testing::Values(EncodeCase{"LastOneByte", 0x7F, "\x7F"},
                                         EncodeCase{"FirstTwoBytes", 0x80, "\xC2\x80"},
                                         EncodeCase{"LastTwoBytes", 0x7FF, "\xDF\xBF"},
                                         EncodeCase{"FirstThreeBytes", 0x800, "\xE0\xA0\x80"},
                                         EncodeCase{"LastThreeBytes", 0xFFFF, "\xEF\xBF\xBF"},
                                         EncodeCase{"FirstFourBytes", 0x10000, "\xF0\x90\x80\x80"},
                                         EncodeCase{"LastFourBytes", 0x10FFFF, "\xF4\x8F\xBF\xBF"},
                                         EncodeCase{"SurrogateReplaced", 0xD800, "\xEF\xBF\xBD"},
                                         EncodeCase{"TooLargeReplaced", 0x110000, "\xEF\xBF\xBD"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace playtree::text
