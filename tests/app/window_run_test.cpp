// The playtree program in a real window: where sprites land on screens of several shapes (with a
// design shape and a fitted layer too), a
// tinted sprite's colour, a missing picture's placeholder, scripted input, exit statuses and a
// machine without a sound device. Every check reads the screenshot the window itself drew.
// Labels have their own checks in window_text_test.cpp.
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/app/window_support.h"

namespace playtree::testing {
namespace {

const std::string kPack = std::string(PLAYTREE_FIXTURES) + "/window_pixels";
const Rgb kBackground{0, 0, 128}, kWhite{255, 255, 255}, kOrange{255, 128, 0}, kMagenta{255, 0, 255}, kBlack{0, 0, 0};

// Where the camera of the fixture scenes (size 5, at the origin) puts a world point.
struct ScreenPoint {
  int x, y;
};
ScreenPoint cameraPoint(float wx, float wy, int width, int height) {
  float perUnit = static_cast<float>(height) / 10;
  return {static_cast<int>(static_cast<float>(width) / 2 + wx * perUnit),
          static_cast<int>(static_cast<float>(height) / 2 + wy * perUnit)};
}

struct Size {
  int width, height;
};
void PrintTo(const Size& s, std::ostream* out) { *out << s.width << "x" << s.height; }

// The window's screenshot of a scene of the pack after three frames on a window of that size.
std::optional<Picture> windowShot(const std::string& scene, Size size) {
  const std::string shot = tempFile(scene + ".png");
  const ProgramRun run = runPlaytree({"--content",
                                      kPack,
                                      "--scene",
                                      scene,
                                      "--size",
                                      std::to_string(size.width) + "x" + std::to_string(size.height),
                                      "--frames",
                                      "3",
                                      "--screenshot",
                                      shot});
  EXPECT_EQ(run.status, 0) << run.errors;
  return Picture::load(shot);
}

class WindowSprites : public WindowTest, public ::testing::WithParamInterface<Size> {};

TEST_P(WindowSprites, LandWhereTheCameraPutsThem) {
  auto [w, h] = GetParam();
  auto picture = windowShot("Sprites", GetParam());
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->width(), w);
  ASSERT_EQ(picture->height(), h);

  EXPECT_TRUE(looksLike(picture->at(w / 2, h / 2), kBackground));
  auto white = cameraPoint(3, 2, w, h);
  EXPECT_TRUE(looksLike(picture->at(white.x, white.y), kWhite)) << "a sprite at (3, 2)";
  // The sprite is 0.4 world units wide: a unit above its centre is background again.
  auto beside = cameraPoint(3, 3, w, h);
  EXPECT_TRUE(looksLike(picture->at(beside.x, beside.y), kBackground));
  auto tinted = cameraPoint(-3, -2, w, h);
  EXPECT_TRUE(looksLike(picture->at(tinted.x, tinted.y), kOrange)) << "a white picture tinted (1, 0.5, 0)";
  // A screen-space sprite stays at its pixel position from the lower-left corner.
  EXPECT_TRUE(looksLike(picture->at(60, 50), kWhite));
  EXPECT_TRUE(looksLike(picture->at(60, 100), kBackground));
}

INSTANTIATE_TEST_SUITE_P(Shapes,
                         WindowSprites,
                         ::testing::Values(Size{1280, 720}, Size{800, 600}, Size{600, 900}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// Shapes.json is laid out for 16:9: a white sprite at the design's right edge (x = 8.6), an
// orange one near its top (y = 4.7), and a red one on a fitted 1280 x 720 layer at (1240, 40).
struct ShapeCase {
  Size size;
  ScreenPoint edge, top, fitted;  // where each lands
  ScreenPoint outside;            // beyond the design area: the background, not black
};
void PrintTo(const ShapeCase& c, std::ostream* out) { PrintTo(c.size, out); }

class WindowShapes : public WindowTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(WindowShapes, KeepTheDesignInViewAndFillTheRestWithTheBackground) {
  const ShapeCase& c = GetParam();
  auto picture = windowShot("Shapes", c.size);
  ASSERT_TRUE(picture);
  EXPECT_TRUE(looksLike(picture->at(c.edge.x, c.edge.y), kWhite)) << "the design's right edge";
  EXPECT_TRUE(looksLike(picture->at(c.top.x, c.top.y), kOrange)) << "the design's top";
  EXPECT_TRUE(looksLike(picture->at(c.fitted.x, c.fitted.y), {255, 0, 0})) << "the fitted layer";
  EXPECT_TRUE(looksLike(picture->at(c.outside.x, c.outside.y), kBackground)) << "outside the design";
}

// 4:3: 57.6 pixels a unit (half-height 6.67), the layer scaled by 0.8 and lifted by 96. 20:9 (at
// 1800 x 810, which the test display holds): 81 pixels a unit, the layer scaled by 1.125 and moved
// right by 180.
INSTANTIATE_TEST_SUITE_P(Shapes,
                         WindowShapes,
                         ::testing::Values(ShapeCase{{1024, 768}, {1007, 384}, {512, 655}, {992, 128}, {512, 740}},
                                           ShapeCase{{1800, 810}, {1597, 405}, {900, 786}, {1575, 45}, {1790, 10}}),
                         [](const auto& info) {
                           return std::to_string(info.param.size.width) + "x" + std::to_string(info.param.size.height);
                         });

TEST_F(WindowTest, AMissingPictureIsDrawnAsThePlaceholderWithOneWarning) {
  std::string shot = tempFile("missing.png");
  auto run = runPlaytree({"--content", kPack, "--scene", "Sprites", "--frames", "5", "--screenshot", shot});
  ASSERT_EQ(run.status, 0) << run.errors;
  auto picture = Picture::load(shot);
  ASSERT_TRUE(picture);
  auto at = cameraPoint(-3, 2, 1280, 720);
  EXPECT_TRUE(picture->hasNear(at.x, at.y, 20, kMagenta)) << "magenta cells";
  EXPECT_TRUE(picture->hasNear(at.x, at.y, 20, kBlack)) << "black cells";
  const std::string warning = "the asset \"pictures/missing.png\" does not exist";
  auto first = run.errors.find(warning);
  EXPECT_NE(first, std::string::npos) << run.errors;
  EXPECT_EQ(run.errors.find(warning, first + 1), std::string::npos) << "named once over five frames";
}

TEST_F(WindowTest, ScriptedInputDrivesTheWindow) {
  std::string script = tempFile("tap.txt"), trace = tempFile("trace.jsonl");
  std::ofstream(script) << "# the blue button at (3, -2)\n3 tap Go\n";
  auto run =
      runPlaytree({"--content", kPack, "--scene", "Sprites", "--frames", "6", "--input", script, "--trace", trace});
  ASSERT_EQ(run.status, 0) << run.errors;
  std::vector<nlohmann::json> sounds;
  for (auto& line : readTrace(trace))
    if (line["event"] == "sound") sounds.push_back(line);
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0],
            (nlohmann::json{{"frame", 4},
                            {"event", "sound"},
                            {"object", "Main Camera"},
                            {"clip", "sounds/beep.wav"},
                            {"action", "play"}}));
}

TEST_F(WindowTest, ExitStatus) {
  std::string badScript = tempFile("bad.txt");
  std::ofstream(badScript) << "1 wave\n";
  struct Case {
    const char* what;
    std::vector<std::string> args;
    int status;
    const char* says;
  };
  const std::vector<Case> cases = {
      {"a normal end", {"--scene", "Sprites", "--frames", "2"}, 0, ""},
      {"no such start scene", {"--scene", "Nowhere", "--frames", "2"}, 1, "scene not found: \"Nowhere\""},
      {"a bad input script", {"--scene", "Sprites", "--input", badScript}, 2, ":1:"},
      {"an unknown option", {"--sizes", "2x2"}, 2, "unknown option \"--sizes\""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"--content", kPack};
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto run = runPlaytree(args);
    EXPECT_EQ(run.status, c.status) << c.what << "\n" << run.errors;
    EXPECT_NE(run.errors.find(c.says), std::string::npos) << c.what << "\n" << run.errors;
  }
}

TEST_F(WindowTest, WithoutASoundDeviceTheGameRunsSilentWithOneWarning) {
  std::string trace = tempFile("trace.jsonl");
  auto run = runPlaytree({"--content", kPack, "--scene", "Sprites", "--frames", "6", "--trace", trace},
                         {{"SDL_AUDIODRIVER", "no-such-driver"}});
  ASSERT_EQ(run.status, 0) << run.errors;
  int warnings = 0;
  for (auto& line : readTrace(trace))
    if (line["event"] == "log" && line["text"].get<std::string>().starts_with("no sound device")) ++warnings;
  EXPECT_EQ(warnings, 1) << run.errors;
}

}  // namespace
}  // namespace playtree::testing
