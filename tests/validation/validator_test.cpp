// The content validator on a small broken pack: each kind of problem is found and named.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/validate.h"
#include "session/game_types.h"
#include "tests/support/harness.h"
#include "validation/validator.h"

namespace playtree::testing {
namespace {

std::vector<std::string> problemsOf(const std::string& pack) {
  TypeRegistry types;
  app::registerAllTypes(types);
  std::vector<std::string> lines;
  for (auto& p : tools::validatePack(types, pack)) lines.push_back(describe(p));
  return lines;
}

TEST(Validator, NamesEveryProblemWithItsFileAndObject) {
  auto lines = problemsOf(std::string(PLAYTREE_FIXTURES) + "/validator_bad");
  const std::string a = "\"scenes/Ar/Menu1/ArSampleScene.json\": ";
  const std::string b =
      "\"scenes/Ar/Menu1/ArBindings.json\": object \"Calls\", component \"Control\", field \"onClick\": ";
  const std::vector<std::string> expected = {
      a + "object \"Main Camera\", component \"AudioPlayer\", field \"clip\": the asset \"sounds/gone.wav\" does not "
          "exist",
      a + "object \"Button01\": the binding ArSceneLevelSelect.selectScene opens \"Ar/Menu1/Level/ArLevel01\", which "
          "the pack does not have",
      a + "object \"Button100\": \"Button100\" is no key of ArSceneLevelSelect's table",
      a + "object \"Calls\": the binding LangFr.LoadSceneFr opens \"Frenski/FrGlavno/FrSelectLevel\", which the pack "
          "does not have",
      // Bindings are resolved at load: every wrong one of a file is a line of its load error.
      b + "the binding \"LangFr.LoadSceneDe\": LangFr has no such operation",
      b + "the binding \"Nobody.run\" names no component type",
      b + "the binding \"LangFr.LoadSceneFr\": \"Main Camera\" carries no LangFr",
      b + "the binding \"Events.LoadPicturesWorld\": \"Calls\" carries no Events",
      "\"scenes/Broken.json\": object \"X\", component \"Camera\", field \"size\": expected a number",
      "pack: the catalogue scene \"Languages\" is missing",
  };
  for (const std::string& line : expected)
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << "missing: " << line;
  // Nothing about what is sound: the picture that exists, the tile whose name is a key.
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("here.png"), std::string::npos) << line;
    EXPECT_EQ(line.find("\"Button01\" is no key"), std::string::npos) << line;
  }
  // Every catalogue scene but the one the pack has is reported missing.
  auto missing = std::count_if(
      lines.begin(), lines.end(), [](const std::string& l) { return l.find("catalogue scene") != std::string::npos; });
  EXPECT_EQ(missing, 961);
}

// Reach.json, with a camera that keeps its height on every shape: FarRight at x = 8 is cut off on
// screens narrower than 16:9; Left and Right are two controls that overlap; Piece lies over Place
// (OtherPiece beside Piece is the same purpose); the fitted layer's Corner stays on every screen,
// while Pixels at (1000, 700) is off the narrow ones and off the top of the short ones.
TEST(Validator, NamesWhatLeavesTheScreenOrOverlapsOnEveryCheckedShape) {
  auto all = problemsOf(std::string(PLAYTREE_FIXTURES) + "/validator_reach");
  std::vector<std::string> lines;
  for (const std::string& line : all)
    if (line.find("catalogue scene") == std::string::npos) lines.push_back(line);
  const std::string r = "\"scenes/Reach.json\": object ";
  const std::vector<std::string> expected = {
      r + "\"FarRight\": at 1024x768, \"FarRight\" (a control) reaches 141 pixels past the screen's right edge",
      r + "\"FarRight\": at 1280x800, \"FarRight\" (a control) reaches 40 pixels past the screen's right edge",
      r + "\"FarRight\": at 720x1280, \"FarRight\" (a control) reaches 728 pixels past the screen's right edge",
      r + "\"Left\": at 720x1280, \"Left\" (a control) reaches 24 pixels past the screen's left edge",
      r + "\"Pixels\": at 720x1280, \"Pixels\" (a swatch) reaches 310 pixels past the screen's right edge",
      r + "\"Pixels\": at 1024x768, \"Pixels\" (a swatch) reaches 6 pixels past the screen's right edge",
      r + "\"Pixels\": at 1280x720, \"Pixels\" (a swatch) reaches 20 pixels past the screen's top edge",
      r + "\"Left\": at 1280x720, \"Left\" (a control) overlaps \"Right\" (a control)",
      r + "\"Piece\": at 2400x1080, \"Piece\" (a piece) overlaps \"Place\" (a destination)",
      r + "\"FarRight\": at 768x1024, \"FarRight\" (a control) reaches 486 pixels past the screen's right edge",
      r + "\"Pixels\": at 768x1024, \"Pixels\" (a swatch) reaches 262 pixels past the screen's right edge",
  };
  for (const std::string& line : expected)
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << "missing: " << line;
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("\"Corner\""), std::string::npos) << line;
    EXPECT_EQ(line.find("overlaps \"OtherPiece\""), std::string::npos) << line;
    EXPECT_EQ(line.find("\"OtherPiece\" (a piece) overlaps \"Piece\""), std::string::npos) << line;
  }
  // The three bindings to a scene the fixture lacks, nine reaches past an edge, and the two
  // overlaps on each of the six shapes.
  EXPECT_EQ(lines.size(), 3u + 9u + 2u * 6u);
}

TEST(Validator, TheValidateCommandExitsNonZeroOnlyWhenThereAreProblems) {
  std::string error;
  auto bad = app::parseOptions({"validate", "--content", std::string(PLAYTREE_FIXTURES) + "/validator_bad"}, error);
  ASSERT_TRUE(bad && bad->validate);
  EXPECT_EQ(app::runValidate(*bad), 1);
}

}  // namespace
}  // namespace playtree::testing
