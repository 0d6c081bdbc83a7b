// The check every font gets before text is drawn with it, which validate reports from: each
// broken font of the table named with its reason, by the check and by the font library alike,
// and every face of every installed Noto font passed and opened by the rasteriser.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/text/font_check.h"
#include "engine/text/font_library.h"
#include "tests/support/asset_samples.h"

namespace playtree::text {
namespace {

TEST(FontCheck, NamesEachBrokenFontAndTheLibraryDrawsWithNoneOfThem) {
  const std::filesystem::path folder = ::testing::TempDir() + "font_check_cases";
  for (const testing::FontCase& c : testing::fontCases()) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path file = folder / c.name;
    testing::writeBytes(file, c.bytes);
    const std::string problem = fontFileProblem(file);
    std::vector<std::string> warnings;
    FontLibrary fonts({}, [&](std::string w) { warnings.push_back(std::move(w)); });
    TTF_Font* font = fonts.file(file.string(), 20);
    if (std::string(c.problem).empty()) {
      EXPECT_EQ(problem, "");
      ASSERT_NE(font, nullptr) << (warnings.empty() ? "" : warnings.front());
      EXPECT_TRUE(TTF_GlyphIsProvided32(font, 'A'));
      continue;
    }
    EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    EXPECT_EQ(font, nullptr);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(file.string()), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(problem), std::string::npos) << warnings[0];
  }
  std::filesystem::remove_all(folder);
}

// The game's faces come from these folders: the check passes every face the rasteriser opens.
TEST(FontCheck, PassesEveryFaceOfTheInstalledFonts) {
  ASSERT_EQ(TTF_Init(), 0);
  std::size_t faces = 0;
  for (const auto& folder : FontLibrary::defaultDirectories()) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
      const std::string file = entry.path().string();
      for (long face = 0;; ++face) {
        TTF_Font* font = TTF_OpenFontIndex(file.c_str(), 20, face);
        if (!font) break;
        const long count = TTF_FontFaces(font);
        TTF_CloseFont(font);
        EXPECT_EQ(fontFileProblem(entry.path(), face), "") << file << " face " << face;
        ++faces;
        if (face + 1 >= count) break;
      }
    }
  }
  TTF_Quit();
  EXPECT_GT(faces, 0u) << "no Noto font installed";
}

TEST(FontCheck, AFaceACollectionLacksIsNamed) {
  const std::filesystem::path cjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
  EXPECT_EQ(fontFileProblem(cjk, 0), "");
  EXPECT_NE(fontFileProblem(cjk, 400).find("holds no face 400"), std::string::npos);
  EXPECT_NE(fontFileProblem("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 1).find("no font collection"),
            std::string::npos);
}

}  // namespace
}  // namespace playtree::text
