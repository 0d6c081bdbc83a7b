/*
 * Text is drawn with real fonts and judged by its pixels. layoutLine() splits a line into pieces
 * with a font and a direction, renderLine() draws one line to a surface and renderText() stacks
 * several lines in a style. A piece without a font stands for characters drawn as boxes. The
 * helpers below count as ink what is at least half opaque and report where it lies, so most checks
 * compare positions and sizes instead of stored images. The fixture's tests need the Noto fonts
 * and share one font library per test, with its warnings collected beside it.
 */
#include "engine/text/text_renderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/text/line_layout.h"
#include "engine/text/utf8.h"

namespace playtree::text {
namespace {

// The render functions hand over a surface that the caller has to free. unique_ptr skips the
// deleter for null, so a failed render can be wrapped as well.
struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

constexpr SDL_Color kWhite{255, 255, 255, 255};

std::uint32_t pixelAt(const SDL_Surface* s, int x, int y) {
  // The row offset is in bytes, because pitch may include padding beyond the width; only then is
  // the row read as 32-bit pixels. Neither the format nor the coordinates are checked here, so the
  // surface must have four bytes per pixel and x and y must lie inside it.
  return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch)[x];
}

// In ARGB8888 the alpha is the top byte: 0x800A78E6 >> 24 is 0x80, or 128.
std::uint8_t alphaAt(const SDL_Surface* s, int x, int y) { return static_cast<std::uint8_t>(pixelAt(s, x, y) >> 24); }

struct Ink {
  int pixels = 0;
  int left = -1, right = -1, top = -1, bottom = -1;  // inclusive bounds, -1 when there is none
};

// x1 and y1 are exclusive, while the bounds returned are inclusive, so passing a bound on as an
// end needs + 1. Bounds are in coordinates of the whole surface, not of the window searched.
Ink inkIn(const SDL_Surface* s, int x0, int x1, int y0, int y1, int threshold = 128) {
  Ink ink;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // The default of 128 leaves out the faint pixels of smoothed edges, which would widen the
      // bounds.
      if (alphaAt(s, x, y) < threshold) continue;
      ++ink.pixels;
      // -1 means no ink so far and is smaller than any coordinate, so a plain min() would keep it
      // for good. max() has no such trouble.
      ink.left = ink.left < 0 ? x : std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = ink.top < 0 ? y : std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
    }
  }
  return ink;
}

Ink inkOf(const SDL_Surface* s) { return inkIn(s, 0, s->w, 0, s->h); }

// Stretches of ink along one row: a hollow box crosses it twice.
int inkSegmentsInRow(const SDL_Surface* s, int y) {
  int segments = 0;
  bool inside = false;
  for (int x = 0; x < s->w; ++x) {
    const bool inked = alphaAt(s, x, y) >= 128;
    // Counts the step from empty to inked, not the pixels: a row like "..##..##." gives 2.
    if (inked && !inside) ++segments;
    inside = inked;
  }
  return segments;
}

std::string familyOf(TTF_Font* font) {
  const char* name = font ? TTF_FontFaceFamilyName(font) : nullptr;
  return name ? name : "";
}

class TextRenderTest : public testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp() makes GoogleTest skip the test body, so missing fonts give this
    // one message instead of a string of odd failures.
    ASSERT_NE(fonts_.face(Face::Sans, 32), nullptr) << "the Noto fonts (fonts-noto-core, fonts-noto-cjk) are needed";
  }
  // Has to stand before fonts_, whose callback writes into it: members are built in order and
  // destroyed in reverse, so the list outlives the library.
  std::vector<std::string> warnings_;
  FontLibrary fonts_{FontLibrary::defaultDirectories(), [this](std::string m) { warnings_.push_back(std::move(m)); }};
};

struct NameCase {
  const char* name;
  std::string_view text;
  Hint hint;
  const char* family;  // of every piece
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in testing::Test a second
// time, beside the one from TextRenderTest.
class LanguageNameTest : public TextRenderTest, public testing::WithParamInterface<NameCase> {};

TEST_P(LanguageNameTest, EveryCharacterComesFromTheFontOfItsScript) {
  const auto pieces = layoutLine(fonts_, GetParam().text, 32, GetParam().hint);
  ASSERT_FALSE(pieces.empty());
  for (const Piece& piece : pieces) {
    ASSERT_NE(piece.font, nullptr) << "placeholder for \"" << piece.text << "\"";
    EXPECT_EQ(familyOf(piece.font), GetParam().family);
    for (char32_t cp : decodeUtf8(piece.text)) {
      // The family name alone wouldn't show a gap in the font, where the character would be drawn
      // as its missing-glyph mark.
      EXPECT_TRUE(TTF_GlyphIsProvided32(piece.font, cp)) << "U+" << std::hex << std::uint32_t(cp);
    }
  }
}

TEST_P(LanguageNameTest, RendersInkedArgbSurface) {
  Surface surface(renderLine(fonts_, GetParam().text, 32, kWhite, GetParam().hint));
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->format->format, SDL_PIXELFORMAT_ARGB8888);
  const Ink ink = inkOf(surface.get());
  // A low bar that a blank or nearly blank surface fails.
  EXPECT_GT(ink.pixels, 40);
  EXPECT_GT(ink.right - ink.left, 32);  // at least two characters wide
  EXPECT_EQ(warnings_, std::vector<std::string>{});
}

// The language buttons; the Japanese edition tells the renderer its Han is Japanese.
INSTANTIATE_TEST_SUITE_P(LanguageButtons,
                         LanguageNameTest,
                         testing::Values(NameCase{"English", "English", Hint::Chinese, "Noto Sans"},
                                         NameCase{"German", "Deutsch", Hint::Chinese, "Noto Sans"},
                                         NameCase{"Arabic", "العربية", Hint::Chinese, "Noto Sans Arabic"},
                                         NameCase{"Chinese", "中文", Hint::Chinese, "Noto Sans CJK SC"},
                                         NameCase{"French", "Français", Hint::Chinese, "Noto Sans"},
                                         NameCase{"Spanish", "Español", Hint::Chinese, "Noto Sans"},
                                         NameCase{"Italian", "Italiano", Hint::Chinese, "Noto Sans"},
                                         NameCase{"Japanese", "日本語", Hint::Japanese, "Noto Sans CJK JP"},
                                         NameCase{"Portuguese", "Português", Hint::Chinese, "Noto Sans"},
                                         NameCase{"Russian", "Русский", Hint::Chinese, "Noto Sans"},
                                         NameCase{"LevelNumber", "150", Hint::Chinese, "Noto Sans"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextRenderTest, ArabicLettersJoin) {
  // Joined letters take their narrow initial and medial forms, so the word is much narrower
  // than its letters drawn one by one in their isolated forms.
  TTF_Font* arabic = fonts_.face(Face::Arabic, 48);
  ASSERT_NE(arabic, nullptr);
  Surface word(renderLine(fonts_, "العربية", 48, kWhite));
  ASSERT_NE(word, nullptr);
  int isolated = 0;
  for (char32_t cp : decodeUtf8("العربية")) {
    // The letters are drawn in separate calls, so the shaper sees no neighbours and gives the
    // isolated forms.
    std::string letter;
    appendUtf8(letter, cp);
    Surface alone(renderLine(fonts_, letter, 48, kWhite));
    ASSERT_NE(alone, nullptr);
    isolated += alone->w;
  }
  // Less than 80 % in whole numbers: with 200 px of isolated letters the word has to stay below
  // 160 px.
  EXPECT_LT(word->w * 10, isolated * 8) << "shaped " << word->w << " px, isolated letters " << isolated << " px";
}

TEST_F(TextRenderTest, ArabicRunsRightToLeft) {
  // "با": beh first, alef second. Read right to left, the tall alef stands on the left.
  Surface word(renderLine(fonts_, "با", 64, kWhite));
  ASSERT_NE(word, nullptr);
  const Ink all = inkOf(word.get());
  // The top quarter of the inked height, which the low beh doesn't reach. With ink from row 10 to
  // row 50 the search covers rows 10 to 19.
  const int tallRows = all.top + (all.bottom - all.top) / 4;
  const Ink tall = inkIn(word.get(), 0, word->w, all.top, tallRows);
  // Without this check, empty rows would leave tall.right at -1 and the comparison below would
  // pass for nothing.
  ASSERT_GT(tall.pixels, 0);
  EXPECT_LT(tall.right, word->w / 2) << "the alef's top is at x " << tall.left << ".." << tall.right;
}

TEST_F(TextRenderTest, ChineseDrawsDistinctGlyphsNotBoxes) {
  Surface zhong(renderLine(fonts_, "中", 48, kWhite));
  Surface wen(renderLine(fonts_, "文", 48, kWhite));
  ASSERT_NE(zhong, nullptr);
  ASSERT_NE(wen, nullptr);
  // The loop below reads both surfaces with the size of the first, so a smaller second one would
  // be read past its end.
  ASSERT_EQ(zhong->w, wen->w);
  ASSERT_EQ(zhong->h, wen->h);
  int differing = 0;
  for (int y = 0; y < zhong->h; ++y) {
    for (int x = 0; x < zhong->w; ++x) differing += alphaAt(zhong.get(), x, y) != alphaAt(wen.get(), x, y);
  }
  // Two copies of the same placeholder would differ in no pixel at all.
  EXPECT_GT(differing, 100);
  // 中 has a full-height vertical stroke through its middle; a box has none.
  const Ink ink = inkOf(zhong.get());
  const int middle = (ink.left + ink.right) / 2;
  // Five columns around the middle, as the end is exclusive. Their ink has to come within two rows
  // of the lowest and highest ink of the glyph.
  EXPECT_GE(inkIn(zhong.get(), middle - 2, middle + 3, ink.top, ink.bottom + 1).bottom, ink.bottom - 2);
  EXPECT_LE(inkIn(zhong.get(), middle - 2, middle + 3, ink.top, ink.bottom + 1).top, ink.top + 2);
}

TEST_F(TextRenderTest, MixedScriptsShareOneBaseline) {
  // Noto Sans and the CJK face have different ascents; H sits on the line's baseline either way.
  TTF_Font* sans = fonts_.face(Face::Sans, 48);
  TTF_Font* cjk = fonts_.face(Face::Chinese, 48);
  Surface latin(renderLine(fonts_, "HH", 48, kWhite));
  Surface mixed(renderLine(fonts_, "HH中文", 48, kWhite));
  ASSERT_NE(latin, nullptr);
  ASSERT_NE(mixed, nullptr);
  // The font with the larger ascent sets the baseline for the line, and the other is moved down to
  // it.
  const int baseline = std::max(TTF_FontAscent(sans), TTF_FontAscent(cjk));
  // The width of "HH" alone marks where the Chinese begins; stopping 2 px short keeps its edge out
  // of the search.
  const Ink h = inkIn(mixed.get(), 0, latin->w - 2, 0, mixed->h);
  // H stands on the baseline without going below it. Rows count from 0, so with a baseline of 50
  // its last row is 49.
  EXPECT_NEAR(h.bottom, baseline - 1, 1);
  const int below = std::max(TTF_FontHeight(sans) - TTF_FontAscent(sans), TTF_FontHeight(cjk) - TTF_FontAscent(cjk));
  // The largest part above and the largest part below may come from different fonts. With ascents
  // of 50 and 42 and depths of 14 and 20, the line is 70 high though neither font is taller than
  // 64.
  EXPECT_EQ(mixed->h, baseline + below);
}

TEST_F(TextRenderTest, LatinAndArabicPiecesInVisualOrder) {
  const auto pieces = layoutLine(fonts_, "English العربية", 32, Hint::Chinese);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(familyOf(pieces[0].font), "Noto Sans");
  EXPECT_EQ(familyOf(pieces[1].font), "Noto Sans Arabic");
  EXPECT_EQ(pieces[1].direction, Direction::RightToLeft);
}

TEST_F(TextRenderTest, ExplicitFontDrawsTheRunsItHasGlyphsFor) {
  const auto pieces = layoutLine(fonts_, "Hello العربية", 32, Hint::Chinese, "NotoSerif-Regular.ttf");
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(familyOf(pieces[0].font), "Noto Serif");
  // The serif file has no Arabic, so that run goes to the font of its script. This is normal use
  // and gives no warning.
  EXPECT_EQ(familyOf(pieces[1].font), "Noto Sans Arabic");
  EXPECT_EQ(warnings_, std::vector<std::string>{});
}

TEST_F(TextRenderTest, ExplicitFontLackingPartOfARunLeavesItWhole) {
  // The Arabic face has Western digits but no Latin letters: "12a" stays one Noto Sans piece.
  TTF_Font* arabic = fonts_.file("NotoSansArabic-Regular.ttf", 32);
  ASSERT_NE(arabic, nullptr);
  // These two checks secure the premise: the example works only while the installed font has the
  // digits and lacks the letter.
  ASSERT_TRUE(TTF_GlyphIsProvided32(arabic, U'1'));
  ASSERT_FALSE(TTF_GlyphIsProvided32(arabic, U'a'));
  const auto pieces = layoutLine(fonts_, "12a", 32, Hint::Chinese, "NotoSansArabic-Regular.ttf");
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].text, "12a");
  // The digits alone could have used the explicit font, but a run is not split for it.
  EXPECT_EQ(familyOf(pieces[0].font), "Noto Sans");
}

TEST_F(TextRenderTest, MissingExplicitFontWarnsOnceAndDrawsABoxPerCharacter) {
  const std::string missing = "/nonexistent/Playful.ttf";
  // A missing explicit file does not fall back to Noto Sans: the whole line becomes boxes. Drawing
  // it twice shows that the warning is given once per file and not per call.
  Surface first(renderLine(fonts_, "Hi there", 40, kWhite, Hint::Chinese, missing));
  Surface second(renderLine(fonts_, "Hi there", 40, kWhite, Hint::Chinese, missing));
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_NE(warnings_[0].find(missing), std::string::npos) << warnings_[0];
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  const Ink ink = inkOf(first.get());
  ASSERT_GT(ink.pixels, 0);
  // Seven letters, one space: seven hollow boxes, each crossed twice by a row through the middle.
  EXPECT_EQ(inkSegmentsInRow(first.get(), (ink.top + ink.bottom) / 2), 14);
  for (const Piece& piece : layoutLine(fonts_, "Hi there", 40, Hint::Chinese, missing)) {
    EXPECT_EQ(piece.font, nullptr);
  }
}

TEST(TextRenderWithoutFonts, MissingFaceDrawsBoxesAndWarnsOnce) {
  std::vector<std::string> warnings;
  FontLibrary fonts({"/nonexistent/fonts"}, [&](std::string m) { warnings.push_back(std::move(m)); });
  Surface first(renderLine(fonts, "Ok", 40, kWhite));
  Surface again(renderLine(fonts, "Ok", 40, kWhite));
  ASSERT_NE(first, nullptr);
  const Ink ink = inkOf(first.get());
  // Two letters make two boxes, and the middle row crosses the left and right wall of each: 4.
  EXPECT_EQ(inkSegmentsInRow(first.get(), (ink.top + ink.bottom) / 2), 4);
  // Sans, then the Chinese face as the last resort: each reported once.
  EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(TextRenderTest, ControlCharactersShowAsBoxes) {
  // The length is given because the text holds a zero character, at which a C string would end
  // after "b".
  const auto pieces = layoutLine(fonts_, std::string_view("a\tb\0c", 5), 32, Hint::Chinese);
  std::string boxed;
  for (const Piece& piece : pieces) {
    // Joining the pieces without a font makes the check independent of how boxed characters are
    // grouped.
    if (!piece.font) boxed += piece.text;
  }
  EXPECT_EQ(boxed, std::string("\t\0", 2));
  Surface surface(renderLine(fonts_, std::string_view("a\tb\0c", 5), 32, kWhite));
  EXPECT_NE(surface, nullptr);
}

TEST_F(TextRenderTest, InvalidUtf8RendersWithReplacementMarks) {
  Surface surface(renderLine(fonts_, "ok\xFF\xC3", 32, kWhite));
  ASSERT_NE(surface, nullptr);
  Surface valid(renderLine(fonts_, "ok", 32, kWhite));
  // Neither bad byte forms a character, one being invalid and the other cut short. The extra width
  // shows that they leave a visible mark instead of vanishing.
  EXPECT_GT(surface->w, valid->w);
}

TEST_F(TextRenderTest, ColourAndOpacityApply) {
  const SDL_Color color{10, 120, 230, 128};
  Surface surface(renderLine(fonts_, "Español", 32, color));
  ASSERT_NE(surface, nullptr);
  int strongest = 0;
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      // 10, 120 and 230 are 0x0A, 0x78 and 0xE6. The colour has to be in every pixel, even a fully
      // transparent one: coverage goes into the alpha alone, and the colour is not multiplied by
      // it.
      ASSERT_EQ(pixelAt(surface.get(), x, y) & 0xFFFFFF, 0x0A78E6u);
      strongest = std::max<int>(strongest, alphaAt(surface.get(), x, y));
    }
  }
  // A fully covered pixel gets the alpha of the colour, 128. Two steps less are allowed for
  // rounding, and more would mean that the opacity was ignored.
  EXPECT_GE(strongest, 126);
  EXPECT_LE(strongest, 128);
}

TEST_F(TextRenderTest, NothingToDraw) {
  EXPECT_EQ(renderLine(fonts_, "", 32, kWhite), nullptr);
  EXPECT_EQ(renderText(fonts_, "", TextStyle{}), nullptr);
  // Empty text gives null like an error does, but it is not one and so stays silent.
  EXPECT_EQ(warnings_, std::vector<std::string>{});
}

TEST_F(TextRenderTest, SizeOutOfRangeIsRefusedWithAWarning) {
  EXPECT_EQ(renderLine(fonts_, "English", 0, kWhite), nullptr);
  TextStyle huge;
  huge.pixelSize = 100000;
  EXPECT_EQ(renderText(fonts_, "English", huge), nullptr);
  // Both entry points refuse the size, and each message quotes the value it got.
  ASSERT_EQ(warnings_.size(), 2u);
  EXPECT_NE(warnings_[0].find("got 0"), std::string::npos) << warnings_[0];
  EXPECT_NE(warnings_[1].find("got 100000"), std::string::npos) << warnings_[1];
}

struct AlignCase {
  const char* name;
  Alignment alignment;
  int expectedLeftOfShortLine;  // in units of the slack between the two lines' widths: 0, 1/2, 1
  // Together with the field above this forms a fraction in whole numbers: 1 and 2 put the short
  // line at half the slack.
  int slackDivisor;
};

class AlignmentTest : public TextRenderTest, public testing::WithParamInterface<AlignCase> {};

TEST_P(AlignmentTest, AlignsEachLineWithinTheWidest) {
  TextStyle style;
  style.pixelSize = 40;
  style.alignment = GetParam().alignment;
  // Both lines are first drawn alone, to learn the sizes they should have inside the block.
  Surface longLine(renderLine(fonts_, "Italiano", 40, kWhite));
  Surface shortLine(renderLine(fonts_, "日本語", 40, kWhite));
  Surface block(renderText(fonts_, "Italiano\n日本語", style));
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->w, longLine->w);
  EXPECT_EQ(block->h, longLine->h + shortLine->h);
  const Ink inkAlone = inkOf(shortLine.get());
  const Ink inkPlaced = inkIn(block.get(), 0, block->w, longLine->h, block->h);
  const int slack = longLine->w - shortLine->w;
  const int expected = GetParam().expectedLeftOfShortLine * slack / GetParam().slackDivisor;
  // A glyph's ink starts a little inside its surface. Subtracting where it starts when drawn alone
  // leaves the shift due to alignment: with a slack of 30 px that is 0, 15 or 30. Halving may
  // round, hence the tolerance of 1.
  EXPECT_NEAR(inkPlaced.left - inkAlone.left, expected, 1);
}

INSTANTIATE_TEST_SUITE_P(Alignments,
                         AlignmentTest,
                         testing::Values(AlignCase{"Left", Alignment::Left, 0, 1},
                                         AlignCase{"Center", Alignment::Center, 1, 2},
                                         AlignCase{"Right", Alignment::Right, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextRenderTest, EmptyLinesKeepTheirHeight) {
  Surface one(renderText(fonts_, "Русский", TextStyle{}));
  // Two line breaks, "\r\n" and "\n", make three lines with an empty one in the middle.
  Surface three(renderText(fonts_, "Русский\r\n\nРусский", TextStyle{}));
  ASSERT_NE(one, nullptr);
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(three->h, 3 * one->h);
  // The "\r" must be dropped with its line break; drawn as a box, like other control characters,
  // it would make the first line wider.
  EXPECT_EQ(three->w, one->w);
}

}  // namespace
}  // namespace playtree::text
