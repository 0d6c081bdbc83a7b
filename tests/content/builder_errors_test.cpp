// The builder on broken inputs (copies of content/ with one thing wrong): a clear error naming
// the file and the problem, and nothing written. Also: the same inputs give the same pack.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "tests/support/temp_folder.h"
#include "tools/content/builder.h"
#include "tools/content/cli.h"
#include "tools/content/pack_writer.h"

namespace playtree::content {
namespace {

namespace fs = std::filesystem;

using testing::TempFolder;

fs::path generatedAssets() { return PLAYTREE_GENERATED_ASSETS; }

// A copy of the content sources with one file changed by `edit` (given the file's text).
fs::path sourcesWith(const TempFolder& dir,
                     const std::string& file,
                     const std::function<std::string(std::string)>& edit) {
  // The caller's TempFolder holds the copy, so edits never touch the real sources, and the
  // returned path is good only while that folder exists.
  const fs::path sources = dir.path() / "content";
  fs::copy(PLAYTREE_CONTENT_SOURCES, sources, fs::copy_options::recursive);
  // With an empty file name the copy stays unchanged and edit is never called, which is why a null
  // edit is accepted there.
  if (!file.empty()) {
    std::ifstream in(sources / file);
    std::stringstream text;
    text << in.rdbuf();
    // Closed before the same path is removed or opened again for writing.
    in.close();
    const std::string changed = edit(text.str());
    // An empty result from the edit means the file is deleted, not left empty; the
    // MissingEntryScene case relies on this.
    if (changed.empty()) fs::remove(sources / file);
    else std::ofstream(sources / file) << changed;
  }
  return sources;
}

// Changes the first match only. A missing match throws, because otherwise a case whose text has
// since changed in the sources would run the builder on unbroken input.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  if (at == std::string::npos) throw std::runtime_error("the test's edit does not apply: " + from);
  return text.replace(at, from.size(), to);
}

// For edits to the structure rather than the wording: the text is parsed, changed in place and
// written out again. The whole file is therefore reformatted, with an indent of one space. An edit
// that must leave invalid JSON has to work on the raw text, as BrokenTemplate does by cutting it
// in half.
std::string edited(const std::string& text, const std::function<void(Json&)>& edit) {
  Json doc = Json::parse(text);
  edit(doc);
  return doc.dump(1);
}

// One way to break the sources: file is relative to the copied content folder, and message is a
// part of the expected error, not all of it. The name becomes part of the test's name, so it must
// be unique within the suite and made of letters, digits or underscores.
struct BrokenCase {
  const char* name;
  const char* file;
  std::function<std::string(std::string)> edit;
  const char* message;
};
class BrokenInputs : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenInputs, StopTheBuildWithAnErrorNamingThem) {
  const TempFolder dir("playtree-content");
  // Done outside the try block, so an edit that does not apply fails the test instead of being
  // taken for the builder's error.
  const fs::path sources = sourcesWith(dir, GetParam().file, GetParam().edit);
  try {
    // Only ContentError is caught below; an exception of another type fails the test, even if its
    // text would match.
    buildScenes({generatedAssets(), sources, dir.path() / "pack"});
    FAIL() << "no error";
  } catch (const ContentError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
  }
  // Nothing in the test creates this folder, so finding it would mean the builder had begun
  // writing before it noticed the error.
  EXPECT_FALSE(fs::exists(dir.path() / "pack"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    BrokenInputs,
    ::testing::Values(
        BrokenCase{"UnknownPicture",
                   "recipes/level.json",
                   [](std::string t) { return replaced(t, "\"rabbit\"", "\"not_a_picture\""); },
                   "recipes/level.json level 3: the asset manifest has no picture \"not_a_picture\""},
        BrokenCase{"TooFewStickerLevels",
                   "recipes/stickers.json",
                   [](std::string t) {
                     // Erasing index 20 repeatedly moves the later levels down into its place, so
                     // the first twenty, indices 0 to 19, are what remains.
                     return edited(t, [](Json& j) {
                       while (j["levels"].size() > 20) j["levels"].erase(20);
                     });
                   },
                   "recipes/stickers.json describes 20 levels; the catalogue has 30"},
        BrokenCase{"StickerWithoutPictures",
                   "recipes/stickers.json",
                   [](std::string t) { return edited(t, [](Json& j) { j["levels"][4].erase("stickers"); }); },
                   "recipes/stickers.json level 5: \"stickers\" is missing"},
        BrokenCase{"RepeatedPictureInAChain",
                   "recipes/draw.json",
                   [](std::string t) { return replaced(t, "\"mushroom\"", "\"dog\""); },
                   "recipes/draw.json level 2: picture \"dog\" is used by an earlier level"},
        BrokenCase{"UnknownEdition",
                   "recipes/editions.json",
                   [](std::string t) { return replaced(t, "\"edition\": \"Russian\"", "\"edition\": \"Klingon\""); },
                   "unknown edition \"Klingon\""},
        BrokenCase{"MissingEdition",
                   "recipes/editions.json",
                   [](std::string t) { return edited(t, [](Json& j) { j["editions"].erase(9); }); },
                   "recipes/editions.json: edition \"Russian\" is missing"},
        BrokenCase{"PuzzleOfOnePiece",
                   "recipes/puzzle.json",
                   [](std::string t) {
                     // One by one is a single piece, just under the lower limit of 2. Index 0 here
                     // is level 1 in the message, as errors count levels from one.
                     return edited(t, [](Json& j) { j["levels"][0]["pieces"] = Json::array({1, 1}); });
                   },
                   "recipes/puzzle.json level 1: \"pieces\" must cut the picture into 2 to 64 pieces"},
        BrokenCase{"BrokenTemplate",
                   "templates/piece.json",
                   [](std::string t) { return t.substr(0, t.size() / 2); },
                   "piece.json: not valid JSON"},
        BrokenCase{"PlaceholderWithoutValue",
                   "templates/camera.json",
                   [](std::string t) { return replaced(t, "{{background}}", "{{sky}}"); },
                   "templates/camera.json: no value for {{sky}}"},
        BrokenCase{"UnknownAsset",
                   "templates/corner_control.json",
                   [](std::string t) { return replaced(t, "@ui:{{icon}}", "@ui:arrow"); },
                   "templates/corner_control.json: the asset manifest has no interface shape \"arrow\""},
        BrokenCase{"MissingEntryScene",
                   "scenes/Languages.json",
                   [](std::string) { return std::string(); },
                   "Languages.json: cannot be read"},
        BrokenCase{"SmallPalette",
                   "recipes/draw.json",
                   [](std::string t) {
                     // Leaves seven colours, indices 0 to 6, one fewer than the eight the message
                     // asks for.
                     return edited(t, [](Json& j) {
                       while (j["palette"].size() > 7) j["palette"].erase(7);
                     });
                   },
                   "recipes/draw.json: the palette needs at least eight colours"}),
    [](const auto& info) { return info.param.name; });

// The fresh temporary folder stands in for the assets while the sources are the real ones, so the
// assets are the only thing wrong.
TEST(Builder, RefusesAnAssetsFolderWithoutAManifest) {
  const TempFolder dir("playtree-content");
  try {
    buildScenes({dir.path(), PLAYTREE_CONTENT_SOURCES, dir.path() / "pack"});
    FAIL() << "no error";
  } catch (const ContentError& error) {
    EXPECT_NE(std::string(error.what()).find("no generated assets"), std::string::npos) << error.what();
  }
}

// Works on a copy, so the real sources stay intact even if the refusal stops working. The source
// folder is passed as the output too, and the surviving main menu scene shows that it was not
// cleared before the refusal.
TEST(Builder, RefusesToWriteThePackOverItsSources) {
  const TempFolder dir("playtree-content");
  const fs::path sources = sourcesWith(dir, "", nullptr);
  EXPECT_THROW(writePack(sources, {}, generatedAssets() / "assets", sources), ContentError);
  EXPECT_TRUE(fs::exists(sources / "scenes" / "MainMenu.json"));
}

// Scenes are compared by position, so a change in their order fails as well as a change in their
// text. The size check comes first because the loop indexes both lists by the length of the first.
TEST(Builder, TheSameInputsGiveTheSameScenes) {
  const BuildOptions options{generatedAssets(), PLAYTREE_CONTENT_SOURCES, ""};
  const auto first = buildScenes(options), second = buildScenes(options);
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i)
    EXPECT_EQ(sceneText(first[i]), sceneText(second[i])) << first[i].path();
}

// Arguments as typed after the program's name, with the expected exit status and a part of the
// expected error. In the cases below, 2 goes with a mistake in the arguments and 1 with a build
// that fails after they were accepted.
struct CliCase {
  const char* name;
  std::vector<std::string> args;
  int status;
  const char* message;
};
class CommandLine : public ::testing::TestWithParam<CliCase> {};

// Calls the command line in-process with string streams. The message is looked for in err alone,
// so an error printed to out would fail.
TEST_P(CommandLine, ReportsWhatIsWrong) {
  std::ostringstream out, err;
  EXPECT_EQ(runCli(GetParam().args, out, err), GetParam().status);
  EXPECT_NE(err.str().find(GetParam().message), std::string::npos) << err.str();
}

// NoAssets gives all three options, so it gets past the argument checks that stop the other cases
// and fails on the folder itself.
INSTANTIATE_TEST_SUITE_P(
    Cases,
    CommandLine,
    ::testing::Values(
        CliCase{"UnknownOption", {"--assets", "a", "--colour", "red"}, 2, "unknown option \"--colour\""},
        CliCase{"MissingValue", {"--assets"}, 2, "--assets needs a value"},
        CliCase{"MissingOut", {"--assets", "a", "--sources", "b"}, 2, "--out is required"},
        CliCase{"NoAssets", {"--assets", "/nonexistent", "--sources", "b", "--out", "c"}, 1, "no generated assets"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace playtree::content
