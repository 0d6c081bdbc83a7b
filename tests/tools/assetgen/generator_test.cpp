/*
 * Checks the asset generator from two sides: the files the build already produced, and fresh runs
 * of its command line. The fixture loads the built manifest once, and its tests compare that
 * manifest with the folder, the decoded images and the layout files. The remaining tests call the
 * command line in-process with captured streams, except the last, which starts the real executable
 * through the shell. Fresh runs write only to temporary folders, so the built assets stay as they
 * were for the other tests.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "tests/tools/assetgen/test_support.h"
#include "tools/assetgen/cli.h"
#include "tools/assetgen/pictures.h"

namespace assetgen {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps every byte, which the byte-for-byte comparisons below rely on. A file that
// cannot be opened reads as an empty string, not as an error.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The files under root, but for voice/: playtree-voices writes the spoken names there, with a
// manifest of their own.
std::set<std::string> filesUnder(const fs::path& root) {
  std::set<std::string> out;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    // Relative with forward slashes, the form in which the manifest's paths are compared. The
    // prefix test therefore matches only a voice folder directly under root.
    const std::string file = fs::relative(entry.path(), root).generic_string();
    if (entry.is_regular_file() && !file.starts_with("voice/")) out.insert(file);
  }
  return out;
}

// Every asset path the manifest names, under any of its keys.
void collectPaths(const nlohmann::json& node, std::set<std::string>& out) {
  static const std::set<std::string> kPathKeys{"file", "files", "layout", "outline", "silhouette"};
  if (node.is_object()) {
    for (const auto& [key, value] : node.items()) {
      // Other keys are searched deeper, while a path key ends the descent: its value is one string
      // or a list of strings. The set merges repeats, such as a picture's own file and the same
      // file among its variants.
      if (!kPathKeys.count(key)) {
        collectPaths(value, out);
      } else if (value.is_string()) {
        out.insert(value.get<std::string>());
      } else {
        for (const auto& v : value) out.insert(v.get<std::string>());
      }
    }
  } else if (node.is_array()) {
    for (const auto& v : node) collectPaths(v, out);
  }
}

struct CliResult {
  int status;
  std::string err;
};

// Standard output is captured but dropped; only the status and the error text come back.
CliResult runGenerator(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = runCli(args, out, err);
  return {status, err.str()};
}

// The tests below read the assets the build generated; one of them runs the generator again.
class Generated : public ::testing::Test {
 protected:
  // Runs once before the suite's first test. A missing manifest reads as empty text, on which the
  // parse throws.
  static void SetUpTestSuite() { manifest_ = nlohmann::json::parse(readFile(assets() / "manifest.json")); }
  static fs::path assets() { return fs::path(ASSETGEN_BUILT_DIR) / "assets"; }
  static nlohmann::json manifest_;
};

nlohmann::json Generated::manifest_;

TEST_F(Generated, ManifestListsExactlyTheFilesWritten) {
  std::set<std::string> listed;
  collectPaths(manifest_, listed);
  std::set<std::string> present = filesUnder(assets());
  // The manifest does not list itself. Comparing whole sets then catches both a listed file that
  // is absent and a written file that is not listed.
  present.erase("manifest.json");
  EXPECT_EQ(listed, present);
}

TEST_F(Generated, CategoriesHoldWhatTheGameNeeds) {
  EXPECT_GE(manifest_["pictures"].size(), 150u);
  EXPECT_GE(manifest_["colouring"].size(), 20u);
  for (const auto& set : manifest_["colouring"]) {
    EXPECT_GE(set["parts"].get<int>(), 4) << set["name"];
    EXPECT_LE(set["parts"].get<int>(), 12) << set["name"];
    EXPECT_EQ(set["files"].size(), set["parts"].get<std::size_t>());
  }
  std::set<std::string> duck, ui, sounds;
  for (const auto& p : manifest_["duck"]["parts"]) duck.insert(p["name"]);
  for (const auto& p : manifest_["ui"]) ui.insert(p["name"]);
  for (const auto& p : manifest_["sounds"]) sounds.insert(p["name"]);
  // The duck's parts must match exactly, as must the sounds below, whereas the ui list may hold
  // more than the names checked here.
  EXPECT_EQ(duck, (std::set<std::string>{"glava", "chovka", "tqlo", "opaska", "krak", "krak2"}));
  for (const char* name : {"circle",
                           "rounded_square",
                           "tile",
                           "panel",
                           "card",
                           "next",
                           "back",
                           "home",
                           "close",
                           "play",
                           "tick",
                           "brush",
                           "brush_tip"})
    EXPECT_TRUE(ui.count(name)) << name;
  EXPECT_EQ(sounds, std::set<std::string>(test::kActivitySounds.begin(), test::kActivitySounds.end()));
  ASSERT_EQ(manifest_["music"].size(), 1u);
  EXPECT_EQ(manifest_["music"][0]["file"], "music/loop.wav");
}

// Every size of every picture is square, shows something and keeps clear of its edges, so a
// puzzle cut from it or a sticker of it shows all of it.
TEST_F(Generated, PicturesAreWholeAtEverySize) {
  for (const auto& entry : manifest_["pictures"]) {
    SCOPED_TRACE(entry["name"].get<std::string>());
    ASSERT_EQ(entry["variants"].size(), std::size(kPictureSizes));
    // The entry's own file is the variant of the first size.
    EXPECT_EQ(entry["file"], entry["variants"][0]["file"]);
    for (std::size_t i = 0; i < std::size(kPictureSizes); ++i) {
      const auto& variant = entry["variants"][i];
      const Image image = test::readPng(assets() / variant["file"].get<std::string>());
      ASSERT_EQ(image.width, kPictureSizes[i]);
      ASSERT_EQ(image.height, kPictureSizes[i]);
      const PixelBox box = opaqueBounds(image);
      ASSERT_FALSE(box.empty());
      // Half the margin falls on each side, rounded down. If the margin were 0.1, a 256-pixel
      // picture would give 12, so its box would have to lie within 12..243.
      const int clear = static_cast<int>(kPictureSizes[i] * kPictureMargin / 2);
      EXPECT_GE(std::min(box.minX, box.minY), clear) << variant["file"];
      EXPECT_LT(std::max(box.maxX, box.maxY), kPictureSizes[i] - clear) << variant["file"];
    }
  }
}

TEST_F(Generated, ColouringLayoutsMatchTheirImages) {
  for (const auto& set : manifest_["colouring"]) {
    SCOPED_TRACE(set["name"].get<std::string>());
    const fs::path layoutFile = assets() / set["layout"].get<std::string>();
    const auto layout = nlohmann::json::parse(readFile(layoutFile));
    const int w = layout["size"][0], h = layout["size"][1];
    // Paths inside a layout are relative to the layout's own folder, unlike the manifest's, which
    // start at the assets root.
    const Image outline = test::readPng(layoutFile.parent_path() / layout["outline"].get<std::string>());
    EXPECT_EQ(outline.width, w);
    ASSERT_EQ(layout["parts"].size(), set["parts"].get<std::size_t>());
    for (const auto& part : layout["parts"]) {
      const Image image = test::readPng(layoutFile.parent_path() / part["file"].get<std::string>());
      ASSERT_EQ(image.width, w);
      ASSERT_EQ(image.height, h);
      ASSERT_GE(part["points"].size(), 1u);
      for (const auto& point : part["points"]) {
        // Points count y from the bottom and images from the top: in a picture 100 high, y 0 is
        // row 99. The pixel must be fully opaque white, so a point on a soft edge fails.
        const Rgba p = image.at(point[0].get<int>(), h - 1 - point[1].get<int>());
        EXPECT_EQ(p, (Rgba{255, 255, 255, 255})) << part["file"] << " " << point;
      }
    }
  }
}

// Each duck part is drawn with soft edges and shading; its silhouette is a soft shadow of one
// colour, never solid, lying only where the part is fully opaque (inside the part's soft edge, so
// a placed part hides it whole: no rim), and covering most of the part.
TEST_F(Generated, DuckSilhouettesAreSoftShadowsInsideTheirParts) {
  const auto layout = nlohmann::json::parse(readFile(assets() / "duck/layout.json"));
  ASSERT_EQ(layout["parts"].size(), 6u);
  for (const auto& part : layout["parts"]) {
    SCOPED_TRACE(part["name"].get<std::string>());
    const Image colour = test::readPng(assets() / "duck" / part["file"].get<std::string>());
    const Image shadow = test::readPng(assets() / "duck" / part["silhouette"].get<std::string>());
    ASSERT_EQ(colour.width, part["size"][0].get<int>());
    ASSERT_EQ(shadow.width, colour.width);
    ASSERT_EQ(shadow.height, colour.height);
    std::size_t opaque = 0, softEdge = 0, shaded = 0;
    std::set<std::uint32_t> shades;
    std::optional<Rgba> shadowColour;
    // One index serves both images, which holds only because their widths and heights were
    // asserted equal above.
    for (std::size_t i = 0; i < colour.pixels.size(); ++i) {
      const Rgba c = colour.pixels[i], s = shadow.pixels[i];
      opaque += c.a == 255 ? 1 : 0;
      softEdge += c.a > 0 && c.a < 255 ? 1 : 0;
      // Packs the colour into one number so the set counts distinct shades: (1, 2, 3) becomes
      // 66051. Soft-edge pixels are left out.
      if (c.a == 255) shades.insert(std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b);
      // Pixels without shadow still count towards the part's own totals above, so the coverage
      // check compares the shadow with the whole part.
      if (s.a == 0) continue;
      ++shaded;
      ASSERT_EQ(c.a, 255) << "the shadow reaches past the part's solid inside at pixel " << i;
      ASSERT_LE(s.a, 128) << "the shadow is not soft";
      // Alpha is zeroed because it may vary across the shadow; only the colour has to be the same
      // throughout.
      const Rgba rgb{s.r, s.g, s.b, 0};
      if (!shadowColour) shadowColour = rgb;
      ASSERT_EQ(rgb, *shadowColour);
    }
    EXPECT_GT(softEdge, 0u);
    EXPECT_GT(shades.size(), 50u) << "a flat part";
    EXPECT_GT(shaded, opaque / 2);
    // Each part lies within the assembled duck.
    EXPECT_LE(std::abs(part["offset"][0].get<double>()), layout["size"][0].get<double>() / 2);
    EXPECT_LE(std::abs(part["offset"][1].get<double>()), layout["size"][1].get<double>() / 2);
  }
}

// A second run writes the same bytes, removes what an earlier version left in its own folders and
// nothing else, and copies the manifest where asked.
TEST_F(Generated, SecondRunWritesTheSameBytes) {
  test::TempDir again("assetgen-again");
  // Planted inside folders the generator owns. If either survived the run, the comparison of file
  // sets below would fail.
  for (const char* stale : {"assets/pictures/dodo.png", "assets/colouring/dodo/part1.png"}) {
    fs::create_directories((again.path() / stale).parent_path());
    std::ofstream(again.path() / stale) << "stale";
  }
  // Lies beside the assets folder, not in it, so the run must leave it alone.
  std::ofstream(again.path() / "keep.txt") << "not ours";
  const CliResult run = runGenerator(
      {"--out", again.path().string(), "--art", ASSETGEN_ART_DIR, "--manifest", (again.path() / "copy.json").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto files = filesUnder(assets());
  // Asserted before the bytes are compared, since a missing file would otherwise only show up as
  // empty content.
  ASSERT_EQ(filesUnder(again.path() / "assets"), files);
  for (const std::string& file : files)
    ASSERT_EQ(readFile(assets() / file), readFile(again.path() / "assets" / file)) << file;
  EXPECT_EQ(readFile(again.path() / "copy.json"), readFile(assets() / "manifest.json"));
  EXPECT_EQ(readFile(again.path() / "keep.txt"), "not ours");
}

TEST(AssetgenCommandLine, RejectsBadArgumentsWithAReason) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;
  };
  // An empty value counts as no value. When both folders are missing, as with no arguments at all,
  // the output folder is the one reported.
  const Case cases[] = {
      {{}, 2, "--out DIR is required"},
      {{"--out"}, 2, "--out needs a value"},
      {{"--out", ""}, 2, "--out needs a value"},
      {{"--out", "x", "--verbose"}, 2, "unknown option \"--verbose\""},
      {{"--manifest", "m.json"}, 2, "--out DIR is required"},
      {{"--out", "x"}, 2, "--art DIR is required"},
      {{"--out", "x", "--art"}, 2, "--art needs a value"},
  };
  for (const Case& c : cases) {
    const CliResult run = runGenerator(c.args);
    EXPECT_EQ(run.status, c.status) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  // Help succeeds without the otherwise required folders.
  EXPECT_EQ(runGenerator({"--help"}).status, 0);
}

TEST(AssetgenCommandLine, ReportsMissingArtAndWritesNothing) {
  test::TempDir dir("assetgen-noart");
  const std::string art = (dir.path() / "none").string();
  const CliResult run = runGenerator({"--out", (dir.path() / "out").string(), "--art", art});
  // Failures during the work give 1, while the bad arguments above give 2.
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(art + "/icons.json: cannot be opened"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(dir.path() / "out"));
}

TEST(AssetgenCommandLine, ReportsAnOutputFolderItCannotCreate) {
  test::TempDir dir("assetgen-blocked");
  // A regular file stands where the output folder should go. The temporary stream closes at the
  // end of the statement, so the file is there before the run.
  std::ofstream(dir.path() / "file") << "in the way";
  const CliResult run = runGenerator({"--out", (dir.path() / "file").string(), "--art", ASSETGEN_ART_DIR});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find((dir.path() / "file").string()), std::string::npos) << run.err;
}

TEST(AssetgenCommandLine, TheProgramRunsAsTheBuildCallsIt) {
  test::TempDir dir("assetgen-exe");
  // The shell sends the program's error stream to a file, as std::system returns only a status.
  const std::string command = std::string(ASSETGEN_EXECUTABLE) + " --bogus 2>" + (dir.path() / "err").string();
  EXPECT_NE(std::system(command.c_str()), 0);
  EXPECT_NE(readFile(dir.path() / "err").find("unknown option \"--bogus\""), std::string::npos);
}

}  // namespace
}  // namespace assetgen
