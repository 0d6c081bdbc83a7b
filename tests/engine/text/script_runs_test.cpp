/*
 * Two functions are tested from tables: scriptOf() sorts a single code point into a script, and
 * splitRuns() cuts a UTF-8 line into runs of one script and one direction. The runs come back in
 * the order they stand on screen, while the text inside a run keeps the order it was typed in. The
 * first letter with a direction of its own sets the direction of the line, and so decides whether
 * the list of runs starts with the beginning or the end of the text. The hint matters for Han
 * characters, which Chinese and Japanese share.
 */
#include "engine/text/script_runs.h"

#include <gtest/gtest.h>

namespace playtree::text {
namespace {

constexpr Direction LTR = Direction::LeftToRight;
constexpr Direction RTL = Direction::RightToLeft;

struct ScriptCase {
  // Used as the end of the test's name, so it has to be unique within the table and plain letters
  // or digits.
  const char* name;
  char32_t codePoint;
  Script expected;
};

class ScriptOfTest : public testing::TestWithParam<ScriptCase> {};

// A code point is judged alone here. Whatever depends on its neighbours, such as Han turning
// Japanese beside Kana, belongs to splitRuns().
TEST_P(ScriptOfTest, Classifies) { EXPECT_EQ(scriptOf(GetParam().codePoint), GetParam().expected); }

// Several cases sit at the edge of a range. The multiplication sign U+00D7 lies among the accented
// Latin letters, so taking that stretch as a whole would make it Latin. The middle dot U+30FB and
// the prolonged sound mark U+30FC are neighbours in the Katakana block, yet the first is Common
// and the second Kana. An Arabic-Indic digit counts as Arabic although a Western digit is Common,
// and U+20000 needs more than 16 bits.
INSTANTIATE_TEST_SUITE_P(Scripts,
                         ScriptOfTest,
                         testing::Values(ScriptCase{"LatinSharpS", U'ß', Script::Latin},
                                         ScriptCase{"LatinCedilla", U'ç', Script::Latin},
                                         ScriptCase{"LatinTilde", U'ñ', Script::Latin},
                                         ScriptCase{"MultiplicationSignIsCommon", U'×', Script::Common},
                                         ScriptCase{"Cyrillic", U'Р', Script::Cyrillic},
                                         ScriptCase{"Greek", U'λ', Script::Greek},
                                         ScriptCase{"Hebrew", U'ש', Script::Hebrew},
                                         ScriptCase{"Arabic", U'ع', Script::Arabic},
                                         ScriptCase{"ArabicIndicDigit", U'\u0663', Script::Arabic},
                                         ScriptCase{"Han", U'語', Script::Han},
                                         ScriptCase{"HanExtensionB", U'\U00020000', Script::Han},
                                         ScriptCase{"Hiragana", U'の', Script::Kana},
                                         ScriptCase{"Katakana", U'テ', Script::Kana},
                                         ScriptCase{"ProlongedSoundMark", U'ー', Script::Kana},
                                         ScriptCase{"SharedMiddleDot", U'・', Script::Common},
                                         ScriptCase{"IdeographicComma", U'、', Script::Common},
                                         ScriptCase{"Hangul", U'한', Script::Hangul},
                                         ScriptCase{"Digit", U'7', Script::Common},
                                         ScriptCase{"Space", U' ', Script::Common},
                                         ScriptCase{"Replacement", U'\uFFFD', Script::Common},
                                         ScriptCase{"Emoji", U'\U0001F600', Script::Common}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RunsCase {
  const char* name;
  // A view into a string literal, which lives as long as the program, so copying the case around
  // is harmless. A temporary string here would leave it dangling.
  std::string_view text;
  Hint hint;
  // An Arabic run is written here as typed, first letter first; its direction says that it is to
  // be drawn from the right.
  std::vector<TextRun> expected;  // visual order, left to right
};

class SplitRunsTest : public testing::TestWithParam<RunsCase> {};

TEST_P(SplitRunsTest, SplitsInVisualOrder) {
  // The text is added to the failure message because a difference in the runs is hard to place
  // without it.
  EXPECT_EQ(splitRuns(GetParam().text, GetParam().hint), GetParam().expected) << GetParam().text;
}

// Most cases pass the Chinese hint even where the text has no Han, since it has no effect there.
// "日本語" appears with both hints: it has no Kana, so the hint alone decides.
constexpr Hint Zh = Hint::Chinese;
constexpr Hint Ja = Hint::Japanese;

// In an Arabic line the runs come out reversed: "من 1 إلى 10" is typed as word, 1, word, 10 and
// listed as 10, word, 1, word. A number still reads left to right, and "1,000" or "50%" keeps its
// sign. A number behind Arabic belongs with it even in a Latin line, so "Level العربية 3" puts the
// 3 before the Arabic word; behind Latin it joins the Latin run, as in "English 5". Kana anywhere
// makes the Han of the line Japanese despite the Chinese hint. Each invalid byte becomes one
// U+FFFD.
INSTANTIATE_TEST_SUITE_P(
    Runs,
    SplitRunsTest,
    testing::Values(
        RunsCase{"Empty", "", Zh, {}},
        RunsCase{"Latin", "Français", Zh, {{"Français", Script::Latin, LTR}}},
        RunsCase{"LatinWithSpaces", "Hello world!", Zh, {{"Hello world!", Script::Latin, LTR}}},
        RunsCase{"Cyrillic", "Русский", Zh, {{"Русский", Script::Cyrillic, LTR}}},
        RunsCase{"Greek", "Ελληνικά", Zh, {{"Ελληνικά", Script::Greek, LTR}}},
        RunsCase{
            "LatinThenCyrillic", "Hello, мир", Zh, {{"Hello, ", Script::Latin, LTR}, {"мир", Script::Cyrillic, LTR}}},
        RunsCase{"DigitsAlone", "12", Zh, {{"12", Script::Common, LTR}}},
        RunsCase{"ArabicAlone", "العربية", Zh, {{"العربية", Script::Arabic, RTL}}},
        RunsCase{"ArabicPunctuationStays", "العربية!", Zh, {{"العربية!", Script::Arabic, RTL}}},
        RunsCase{"Hebrew", "שלום", Zh, {{"שלום", Script::Hebrew, RTL}}},
        RunsCase{
            "ArabicWithDigits", "المستوى 12", Zh, {{"12", Script::Common, LTR}, {"المستوى ", Script::Arabic, RTL}}},
        RunsCase{"ArabicWithArabicDigits",
                 "المستوى ١٢",
                 Zh,
                 {{"١٢", Script::Arabic, LTR}, {"المستوى ", Script::Arabic, RTL}}},
        RunsCase{"ArabicWithGroupedNumber",
                 "السعر 1,000",
                 Zh,
                 {{"1,000", Script::Common, LTR}, {"السعر ", Script::Arabic, RTL}}},
        RunsCase{"ArabicWithPercent", "تم 50%", Zh, {{"50%", Script::Common, LTR}, {"تم ", Script::Arabic, RTL}}},
        RunsCase{"DigitsBetweenArabicWords",
                 "من 1 إلى 10",
                 Zh,
                 {{"10", Script::Common, LTR},
                  {" إلى ", Script::Arabic, RTL},
                  {"1", Script::Common, LTR},
                  {"من ", Script::Arabic, RTL}}},
        RunsCase{"ArabicInsideLatinParagraph",
                 "Play العربية now",
                 Zh,
                 {{"Play ", Script::Latin, LTR}, {"العربية", Script::Arabic, RTL}, {" now", Script::Latin, LTR}}},
        RunsCase{"LatinParagraphEndsAfterArabic",
                 "Hi العربية!",
                 Zh,
                 {{"Hi ", Script::Latin, LTR}, {"العربية", Script::Arabic, RTL}, {"!", Script::Common, LTR}}},
        RunsCase{"NumberAfterArabicInLatinParagraph",
                 "Level العربية 3",
                 Zh,
                 {{"Level ", Script::Latin, LTR}, {"3", Script::Common, LTR}, {"العربية ", Script::Arabic, RTL}}},
        RunsCase{"LatinInsideArabicParagraph",
                 "مرحبا Hello عالم",
                 Zh,
                 {{" عالم", Script::Arabic, RTL}, {"Hello", Script::Latin, LTR}, {"مرحبا ", Script::Arabic, RTL}}},
        RunsCase{"LatinAndNumberEndArabicParagraph",
                 "العربية English 5",
                 Zh,
                 {{"English 5", Script::Latin, LTR}, {"العربية ", Script::Arabic, RTL}}},
        RunsCase{"LeadingNeutralsTakeParagraphDirection", "(العربية)", Zh, {{"(العربية)", Script::Arabic, RTL}}},
        RunsCase{"Chinese", "中文", Zh, {{"中文", Script::Han, LTR}}},
        RunsCase{"PureHanHintedJapanese", "日本語", Ja, {{"日本語", Script::Japanese, LTR}}},
        RunsCase{"PureHanDefaultsToChinese", "日本語", Zh, {{"日本語", Script::Han, LTR}}},
        RunsCase{"JapaneseWithKana", "日本語のテキスト", Zh, {{"日本語のテキスト", Script::Japanese, LTR}}},
        RunsCase{"KanaMakesLaterHanJapanese",
                 "ひらがなと漢字、終わり",
                 Zh,
                 {{"ひらがなと漢字、終わり", Script::Japanese, LTR}}},
        RunsCase{"KoreanHangul", "한국어", Zh, {{"한국어", Script::Hangul, LTR}}},
        RunsCase{
            "ChineseThenLatin", "中文 Chinese", Zh, {{"中文 ", Script::Han, LTR}, {"Chinese", Script::Latin, LTR}}},
        RunsCase{"InvalidByteInLatin",
                 "a\xFF"
                 "b",
                 Zh,
                 {{"a\uFFFD"
                   "b",
                   Script::Latin,
                   LTR}}},
        RunsCase{"InvalidBytesAlone", "\xC3\xFF", Zh, {{"\uFFFD\uFFFD", Script::Common, LTR}}},
        RunsCase{"TruncatedArabic", "عر\xD8", Zh, {{"عر\uFFFD", Script::Arabic, RTL}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace playtree::text
