// Numbers read and written the same with and without the standard library's floating-point
// charconv (the web build has none and reads floats through the C library).
#include "engine/core/number_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

namespace playtree {
namespace {

// The C library's strtof takes leading blanks, a plus sign, hexadecimal, "inf" and "nan", and
// stops quietly at trailing text. readNumber must refuse them all, so that both ways of reading
// agree. Overflow (1e999) is a failure too, not infinity.
TEST(NumberText, FloatsReadExactlyTheWholeText) {
  struct Case {
    const char* text;
    bool read;
    float value;
  };
  const Case cases[] = {
      {"1", true, 1.0f},   {"-2.5", true, -2.5f}, {"0.19", true, 0.19f}, {"1e3", true, 1000.0f}, {"1E+2", true, 100.0f},
      {"2.", true, 2.0f},  {".5", true, 0.5f},    {"640", true, 640.0f}, {"", false, 0},         {" 1", false, 0},
      {"1 ", false, 0},    {"+1", false, 0},      {"1.2.3", false, 0},   {"1e", false, 0},       {".", false, 0},
      {"-", false, 0},     {"--1", false, 0},     {"0x10", false, 0},    {"inf", false, 0},      {"nan", false, 0},
      {"1e999", false, 0}, {"12px", false, 0},    {"1,5", false, 0},
  };
  for (const Case& c : cases) {
    // 42 is no value in the table, so a write made by a failed read would show.
    float out = 42.0f;
    EXPECT_EQ(readNumber(c.text, out), c.read) << '"' << c.text << '"';
    EXPECT_EQ(out, c.read ? c.value : 42.0f) << '"' << c.text << "\" leaves the number alone when it fails";
  }
}

TEST(NumberText, WholeNumbersReadExactlyTheWholeText) {
  const std::pair<const char*, bool> cases[] = {
      {"12", true}, {"-3", true}, {"", false}, {"1.5", false}, {"+4", false}, {"7 ", false}};
  for (auto [text, read] : cases) {
    long out = 0;
    EXPECT_EQ(readNumber(text, out), read) << '"' << text << '"';
  }
}

TEST(NumberText, ShortestTextReadsBackAsTheSameFloat) {
  const std::pair<float, const char*> named[] = {
      {0.19f, "0.19"}, {1.0f, "1"}, {0.1f, "0.1"}, {-2.5f, "-2.5"}, {100.0f, "100"}};
  for (auto [value, text] : named) EXPECT_EQ(shortestText(value), text);
  // The largest and smallest positive floats, and values that need many digits; 16777217 has no
  // float of its own and is stored as 16777216. They are read back with strtof, so the check does
  // not lean on readNumber.
  const float awkward[] = {1e-7f, 3.4028235e38f, std::numeric_limits<float>::denorm_min(), 0.3333333f, 16777217.0f};
  for (float value : awkward)
    EXPECT_EQ(std::strtof(shortestText(value).c_str(), nullptr), value) << shortestText(value);
}

}  // namespace
}  // namespace playtree
