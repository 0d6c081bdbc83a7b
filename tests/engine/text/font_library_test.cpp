/*
 * Checks which font FontLibrary hands out for a face or a file name, how long it keeps that
 * answer, and how often it warns when it has none. Each test builds its own library; those that
 * look at warnings pass it Warnings::sink() and compare the collected texts afterwards. The tests
 * that expect a font read the Noto files installed on the machine, so they fail where those are
 * absent. The failure tests instead point at a folder or file that cannot give a font.
 */
#include "engine/text/font_library.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace playtree::text {
namespace {

// The lambda from sink() captures this, so the object must stay in place and outlive the library
// that calls it. The tests declare it before the library, which makes it the later of the two to
// be destroyed.
struct Warnings {
  std::vector<std::string> messages;
  FontLibrary::Warning sink() {
    return [this](std::string message) { messages.push_back(std::move(message)); };
  }
};

// A null font or a font without a family name gives an empty string, so a failed open shows as a
// mismatch in EXPECT_EQ instead of a crash.
std::string familyOf(TTF_Font* font) {
  const char* name = font ? TTF_FontFaceFamilyName(font) : nullptr;
  return name ? name : "";
}

// name becomes the test's suffix, where gtest allows no spaces; family is the text the opened font
// itself must report.
struct FaceCase {
  const char* name;
  Face face;
  const char* family;
};

class FaceFamilyTest : public testing::TestWithParam<FaceCase> {};

// The CJK collection holds one face per region; picking by family keeps Chinese text out of
// the Japanese glyph forms and the other way round.
TEST_P(FaceFamilyTest, OpensTheFaceOfItsFamily) {
  Warnings warnings;
  FontLibrary fonts(FontLibrary::defaultDirectories(), warnings.sink());
  EXPECT_EQ(familyOf(fonts.face(GetParam().face, 24)), GetParam().family);
  // Comparing whole lists, not sizes, prints the unexpected warnings when the check fails.
  EXPECT_EQ(warnings.messages, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Faces,
                         FaceFamilyTest,
                         testing::Values(FaceCase{"Sans", Face::Sans, "Noto Sans"},
                                         FaceCase{"Arabic", Face::Arabic, "Noto Sans Arabic"},
                                         FaceCase{"Hebrew", Face::Hebrew, "Noto Sans Hebrew"},
                                         FaceCase{"Chinese", Face::Chinese, "Noto Sans CJK SC"},
                                         FaceCase{"Japanese", Face::Japanese, "Noto Sans CJK JP"},
                                         FaceCase{"Korean", Face::Korean, "Noto Sans CJK KR"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FontLibrary, KeepsOneFontPerFaceAndSize) {
  FontLibrary fonts;
  TTF_Font* small = fonts.face(Face::Japanese, 16);
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(fonts.face(Face::Japanese, 16), small);
  TTF_Font* large = fonts.face(Face::Japanese, 40);
  ASSERT_NE(large, nullptr);
  EXPECT_NE(large, small);
  // Reads both fonts, so opening size 40 must leave the size 16 pointer valid.
  EXPECT_GT(TTF_FontHeight(large), TTF_FontHeight(small));
}

TEST(FontLibrary, MissingFaceWarnsOnceNamingFileAndPackage) {
  Warnings warnings;
  FontLibrary fonts({"/nonexistent/fonts"}, warnings.sink());
  EXPECT_EQ(fonts.face(Face::Chinese, 20), nullptr);
  EXPECT_EQ(fonts.face(Face::Chinese, 20), nullptr);
  // A new size of the same missing face must not warn again: three calls at two sizes give one
  // message.
  EXPECT_EQ(fonts.face(Face::Chinese, 30), nullptr);
  // ASSERT, since the lines below index messages[0].
  ASSERT_EQ(warnings.messages.size(), 1u);
  EXPECT_NE(warnings.messages[0].find("NotoSansCJK-Regular.ttc"), std::string::npos) << warnings.messages[0];
  EXPECT_NE(warnings.messages[0].find("Noto Sans CJK SC"), std::string::npos) << warnings.messages[0];
  EXPECT_NE(warnings.messages[0].find("fonts-noto-cjk"), std::string::npos) << warnings.messages[0];
  EXPECT_NE(warnings.messages[0].find("/nonexistent/fonts"), std::string::npos) << warnings.messages[0];
}

TEST(FontLibrary, ExplicitFileByNameIsFoundInTheDirectories) {
  Warnings warnings;
  FontLibrary fonts(FontLibrary::defaultDirectories(), warnings.sink());
  EXPECT_EQ(familyOf(fonts.file("NotoSerif-Regular.ttf", 20)), "Noto Serif");
  // A full path opens the same font without being looked up by bare name.
  EXPECT_EQ(familyOf(fonts.file("/usr/share/fonts/truetype/noto/NotoSerif-Regular.ttf", 20)), "Noto Serif");
  EXPECT_EQ(warnings.messages, std::vector<std::string>{});
}

TEST(FontLibrary, AFontFileThatArrivesLaterIsFoundOnceFilesAreSaidToHaveChanged) {
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "arriving_fonts";
  // A font left by an earlier run would make the first lookup succeed.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  Warnings warnings;
  FontLibrary fonts({folder}, warnings.sink());
  EXPECT_EQ(fonts.face(Face::Sans, 20), nullptr) << "not there yet";
  std::filesystem::copy_file("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", folder / "NotoSans-Regular.ttf");
  // The file is there now, yet the remembered miss still answers, and without a second warning.
  EXPECT_EQ(fonts.face(Face::Sans, 20), nullptr) << "a lookup is kept until the files are said to change";
  EXPECT_EQ(warnings.messages.size(), 1u);
  fontFilesChanged();
  EXPECT_EQ(familyOf(fonts.face(Face::Sans, 20)), "Noto Sans");
  EXPECT_EQ(familyOf(fonts.file("NotoSans-Regular.ttf", 24)), "Noto Sans");
  std::filesystem::remove_all(folder);
}

TEST(FontLibrary, MissingExplicitFileWarnsOnceNamingIt) {
  Warnings warnings;
  FontLibrary fonts(FontLibrary::defaultDirectories(), warnings.sink());
  EXPECT_EQ(fonts.file("fonts/Missing.ttf", 20), nullptr);
  EXPECT_EQ(fonts.file("fonts/Missing.ttf", 28), nullptr);
  ASSERT_EQ(warnings.messages.size(), 1u);
  EXPECT_NE(warnings.messages[0].find("\"fonts/Missing.ttf\""), std::string::npos) << warnings.messages[0];
}

TEST(FontLibrary, BrokenExplicitFileWarnsOnce) {
  const std::string path = testing::TempDir() + "broken_font.ttf";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // library opens the file.
  std::ofstream(path) << "this is not a font";
  Warnings warnings;
  FontLibrary fonts(FontLibrary::defaultDirectories(), warnings.sink());
  EXPECT_EQ(fonts.file(path, 20), nullptr);
  EXPECT_EQ(fonts.file(path, 20), nullptr);
  ASSERT_EQ(warnings.messages.size(), 1u);
  EXPECT_NE(warnings.messages[0].find("cannot open font \"" + path + "\""), std::string::npos) << warnings.messages[0];
  std::remove(path.c_str());
}

TEST(FontLibrary, SizeBelowOnePixelOpensNothing) {
  FontLibrary fonts;
  EXPECT_EQ(fonts.face(Face::Sans, 0), nullptr);
  EXPECT_EQ(fonts.face(Face::Sans, -5), nullptr);
}

}  // namespace
}  // namespace playtree::text
