// validate reads what the game will decode: every picture, sound and font a scene names, each
// broken one a problem naming its scene, object, component, field and file; sound ones none.
#include <gtest/gtest.h>

#include <algorithm>

#include "session/game_types.h"
#include "tests/support/asset_samples.h"
#include "tests/support/engine_harness.h"
#include "validation/validator.h"

namespace playtree::testing {
namespace {

// The strings are owned, but problem is a bare pointer, so its text must outlive the case, as a
// literal does.
struct AssetCase {
  std::string asset;  // under assets/
  std::string bytes;
  const char* problem;  // a part of its one problem; empty: none
};

std::vector<AssetCase> assetCases() {
  const std::string png = goodPng();
  // The folder at the start of each name matters, since componentFor picks the component by it.
  // The checksum case swaps the single byte 20 from the end for 0x7f and keeps the length; a PNG's
  // closing IEND chunk takes the last 12 bytes, so the damage falls before it and the file still
  // ends properly.
  std::vector<AssetCase> cases{
      {"pictures/good.png", png, ""},
      {"pictures/huge.png", pngHeaderOnly(30000, 30000), "30000x30000 pixels, more than 8192 a side"},
      {"pictures/header.png", pngHeaderOnly(64, 64), "cut short (no IEND chunk)"},
      {"pictures/half.png", png.substr(0, png.size() / 2), "cut short"},
      {"pictures/checksum.png",
       png.substr(0, png.size() - 20) + "\x7f" + png.substr(png.size() - 19),
       "chunk is damaged (wrong checksum)"},
      {"pictures/garbage.png", randomBytes(3000), "no PNG, JPEG, GIF, BMP or WebP picture"},
  };
  for (FontCase& font : fontCases()) cases.push_back({"fonts/" + std::string(font.name), font.bytes, font.problem});
  for (SoundCase& sound : soundCases())
    cases.push_back({"sounds/" + std::string(sound.name), sound.bytes, sound.problem});
  return cases;
}

// A path under neither pictures/ nor sounds/ falls through to a Text component and is treated as a
// font.
std::string componentFor(const std::string& asset) {
  if (asset.starts_with("pictures/")) return R"({ "type": "SpriteRenderer", "sprite": ")" + asset + "\" }";
  if (asset.starts_with("sounds/")) return R"({ "type": "AudioPlayer", "clip": ")" + asset + "\" }";
  return R"({ "type": "Text", "text": "A", "font": ")" + asset + "\" }";
}

TEST(ValidateAssets, EveryBrokenPictureSoundAndFontIsAProblem) {
  const std::vector<AssetCase> cases = assetCases();
  std::string objects = R"({ "id": "cam", "name": "Main Camera", "components": [ { "type": "Camera" } ] })";
  // Each case gets its own object, named by its index, which is how the check below finds its line
  // again.
  for (std::size_t i = 0; i < cases.size(); ++i)
    objects +=
        ", { \"name\": \"O" + std::to_string(i) + "\", \"components\": [ " + componentFor(cases[i].asset) + " ] }";
  TempContent content{{{"scenes/Assets.json", "{ \"objects\": [ " + objects + " ] }"}}};
  // The files must be on disk before validatePack runs, or the sound ones would be reported as
  // well.
  for (const AssetCase& c : cases) writeBytes(content.root() / "assets" / c.asset, c.bytes);

  TypeRegistry types;
  app::registerAllTypes(types);
  std::vector<std::string> lines;
  for (auto& p : tools::validatePack(types, content.root())) lines.push_back(describe(p));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const AssetCase& c = cases[i];
    SCOPED_TRACE(c.asset);
    // The closing quote is part of the search text, so "O1" does not match the line of "O10".
    const std::string named = "object \"O" + std::to_string(i) + "\"";
    auto line = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find(named) != std::string::npos && l.find(c.asset) != std::string::npos;
    });
    // A sound asset must have no line at all. The streamed *line is evaluated just when the check
    // fails, and then line is not the end iterator.
    if (std::string(c.problem).empty()) {
      EXPECT_EQ(line, lines.end()) << *line;
      continue;
    }
    // Asserted rather than expected, because the checks below dereference line; a missing line
    // therefore ends the test and leaves the later cases unchecked.
    ASSERT_NE(line, lines.end());
    EXPECT_EQ(line->find("\"scenes/Assets.json\": "), 0u) << *line;
    EXPECT_NE(line->find(c.problem), std::string::npos) << *line;
  }
}

}  // namespace
}  // namespace playtree::testing
