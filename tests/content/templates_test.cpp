// Filling the templates' placeholders.
#include "tools/content/templates.h"

#include <gtest/gtest.h>

namespace playtree::content {
namespace {

// Both texts are JSON and are compared after parsing, so spacing and key order don't matter but
// value types do: 3 and "3" differ.
struct FillCase {
  const char* name;
  const char* templ;
  const char* expected;
};
class Fill : public ::testing::TestWithParam<FillCase> {};

// One text, one number, one list and one boolean, so the cases can tell a value put in with its
// own type from one turned into text.
const Vars& vars() {
  static const Vars v{{"id", "piece3"}, {"n", 3}, {"pos", Json::array({1, 2, 0})}, {"flag", true}};
  return v;
}

TEST_P(Fill, ReplacesPlaceholdersByValueOrText) {
  EXPECT_EQ(fillPlaceholders(Json::parse(GetParam().templ), vars(), nullptr, "t"), Json::parse(GetParam().expected));
}

// A placeholder that is the whole text gives way to the value itself, so "{{n}}" becomes the
// number 3. As soon as anything stands beside it, even a second placeholder, the result is text:
// "{{n}}{{n}}" becomes "33".
INSTANTIATE_TEST_SUITE_P(
    Cases,
    Fill,
    ::testing::Values(
        FillCase{"WholeTextTakesTheValuesType",
                 R"({"position": "{{pos}}", "id": "{{n}}"})",
                 R"({"position": [1, 2, 0], "id": 3})"},
        FillCase{"InsideATextJoinsText", R"({"name": "Home {{n}} of {{id}}"})", R"({"name": "Home 3 of piece3"})"},
        FillCase{"NestedListsAndObjects",
                 R"({"a": [{"b": ["{{id}}"]}], "c": "{{flag}}"})",
                 R"({"a": [{"b": ["piece3"]}], "c": true})"},
        FillCase{"TwoPlaceholdersMakeText", R"({"k": "{{n}}{{n}}"})", R"({"k": "33"})"},
        FillCase{"PlainValuesStay", R"({"k": [0.25, "text", null]})", R"({"k": [0.25, "text", null]})"}),
    [](const auto& info) { return info.param.name; });

struct ErrorCase {
  const char* name;
  const char* templ;
  const char* message;
};
class FillErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(FillErrors, NameTheTemplateAndWhatIsWrong) {
  try {
    fillPlaceholders(Json::parse(GetParam().templ), vars(), nullptr, "templates/piece.json");
    // Reached only if nothing was thrown; without it a fill that wrongly succeeds would pass.
    // Errors of another type aren't caught below and fail the test too.
    FAIL() << "no error";
  } catch (const ContentError& error) {
    EXPECT_NE(std::string(error.what()).find("templates/piece.json"), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
  }
}

// The messages are fragments searched for within the error text. The list value that may replace a
// whole text is refused here because it would have to be joined to "at ". The unclosed template is
// still valid JSON, so its error comes from filling, not from parsing.
INSTANTIATE_TEST_SUITE_P(Cases,
                         FillErrors,
                         ::testing::Values(ErrorCase{"MissingValue", R"({"k": "{{size}}"})", "no value for {{size}}"},
                                           ErrorCase{
                                               "ListInsideText", R"({"k": "at {{pos}}"})", "{{pos}} inside a text"},
                                           ErrorCase{"Unclosed", R"({"k": "{{id"})", "unclosed"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace playtree::content
