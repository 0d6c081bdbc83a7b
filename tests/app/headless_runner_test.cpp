// The headless runner: its options and exit status, the trace and dump formats, the start scene
// failing, a later scene failing, missing pictures and sounds, the software screenshot, and taps
// from the input script.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "session/options.h"
#include "tests/support/harness.h"

namespace playtree::testing {
namespace {

// The tests below rely on what this pack holds: a scene "Start" with three root objects, "Go" as
// the second of them, and a picture and a sound whose files are missing. A change to the pack
// changes the values expected here.
const std::string kPack = std::string(PLAYTREE_FIXTURES) + "/engine_runner";

TEST(Options, UnknownOrMalformedOptionsAreRefused) {
  // Beside unknown names and missing values the list holds values that parse but make no sense,
  // such as a step of 0 or a width of 0. 16385x720 is refused for its width alone, as its area is
  // far below that of 60000x60000. A language list of only a comma has no entry and is an error.
  const std::vector<std::vector<std::string>> bad = {{"--bogus"},
                                                     {"--frames"},
                                                     {"--frames", "ten"},
                                                     {"--frames", "-1"},
                                                     {"--dt", "0"},
                                                     {"--dt", "x"},
                                                     {"--size", "1280"},
                                                     {"--size", "0x720"},
                                                     {"--size", "60000x60000"},
                                                     {"--size", "16385x720"},
                                                     {"--platform", "amiga"},
                                                     {"--seed", "-3"},
                                                     {"--adverts", "maybe"},
                                                     {"--languages", ","},
                                                     {"validate", "--nope"}};
  for (auto& args : bad) {
    std::string error;
    EXPECT_FALSE(app::parseOptions(args, error)) << args[0];
    // A refusal without a text would leave the user with an exit status and no reason.
    EXPECT_FALSE(error.empty()) << args[0];
  }
  std::string error;
  auto o = app::parseOptions({"--headless",
                              "--frames",
                              "30",
                              "--dt",
                              "0.02",
                              "--size",
                              "1024x768",
                              "--platform",
                              "ios",
                              "--seed",
                              "7",
                              "--scene",
                              "Paint Book 2d/Scenes/Draw1",
                              "--languages",
                              "pt-BR,,en"},
                             error);
  // Everything below reads through `o`, so the test must stop here if parsing failed.
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(*o->frames, 30);
  EXPECT_FLOAT_EQ(o->dt, 0.02f);
  EXPECT_EQ(o->width, 1024);
  EXPECT_EQ(o->height, 768);
  EXPECT_EQ(o->platform, Platform::IOS);
  EXPECT_EQ(o->seed, 7u);
  EXPECT_EQ(o->scene, "Paint Book 2d/Scenes/Draw1");
  // The empty entry between the two commas is dropped and the order is kept. This differs from the
  // lone "," above, where nothing remains and the option is refused.
  EXPECT_EQ(o->languages, (std::vector<std::string>{"pt-BR", "en"}));
  // Adverts are asked for, but nothing is ever ready to show unless asked for: in the window as
  // headless.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--headless"}, std::vector<std::string>{}}) {
    auto defaults = app::parseOptions(args, error);
    ASSERT_TRUE(defaults) << error;
    EXPECT_EQ(defaults->adverts, "none");
  }
  EXPECT_EQ(app::parseOptions({"--adverts", "slow"}, error)->adverts, "slow");
}

// Status 1 stands for a start scene that is missing or does not load, and 2 for an input script
// that cannot be parsed or read. One bad line spoils a script: "2 wave" fails the run even though
// the line before it is good.
TEST(Runner, ExitStatusForTheStartSceneAndTheInputScript) {
  EXPECT_EQ(runHeadless({"--content", kPack, "--scene", "Start", "--frames", "2"}).status, 0);
  EXPECT_EQ(runHeadless({"--content", kPack, "--scene", "Nowhere", "--frames", "2"}).status, 1);
  EXPECT_EQ(runHeadless({"--content", kPack, "--scene", "Broken", "--frames", "2"}).status, 1);
  EXPECT_EQ(runHeadless({"--content", kPack, "--scene", "Start"}, "1 mouse down 1 2\n2 wave\n").status, 2);
  EXPECT_EQ(runHeadless({"--content", kPack, "--scene", "Start", "--input", "/nonexistent/script"}).status, 2);
}

TEST(Runner, TraceLinesCarryFrameAndEvent) {
  // A tap presses in the frame it names and releases in the next, and the click comes with the
  // release. That is why "3 tap Go" shows its message and sound in frame 4.
  auto run = runHeadless({"--content", kPack, "--scene", "Start"}, "3 tap Go\n");
  ASSERT_EQ(run.status, 0);
  ASSERT_FALSE(run.trace.empty());
  for (auto& line : run.trace) {
    // contains has to be asked first: on a json object that is not const, [] adds a missing key
    // with a null value.
    EXPECT_TRUE(line.contains("frame") && line["frame"].is_number_integer()) << line;
    EXPECT_TRUE(line.contains("event") && line["event"].is_string()) << line;
  }
  // The load of the start scene is traced as frame 0, before the first frame runs. Whole objects
  // are compared here and below, so an added or renamed field in the trace format fails the test.
  EXPECT_EQ(run.trace[0], (nlohmann::json{{"frame", 0}, {"event", "load"}, {"scene", "Start"}, {"path", "Start"}}));
  auto messages = select(run.trace, "message");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            (nlohmann::json{{"frame", 4}, {"event", "message"}, {"target", "Main Camera"}, {"name", "play"}}));
  auto sounds = select(run.trace, "sound");
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0],
            (nlohmann::json{{"frame", 4},
                            {"event", "sound"},
                            {"object", "Main Camera"},
                            {"clip", "sounds/missing.wav"},
                            {"action", "play"}}));
  // The missing sound is a warning naming it where validate would, and the game goes on.
  auto logs = select(run.trace, "log");
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0]["level"], "warning");
  EXPECT_EQ(logs[0]["text"],
            "\"scenes/Start.json\": object \"Main Camera\", component \"AudioPlayer\", field \"clip\": the asset "
            "\"sounds/missing.wav\" does not exist");
  EXPECT_EQ(run.trace.back()["frame"], 4);
}

TEST(Runner, ALaterSceneFailingIsLoggedAndTracedAndTheCurrentSceneGoesOn) {
  TempContent content{
      {{"scenes/Start.json", R"({"objects": [{"id": "cam", "name": "Main Camera", "position": [0, 0, -10],
      "components": [{"type": "Camera"}]},
    {"name": "Door", "components": [{"type": "Collider2D", "size": [20, 20]}, {"type": "AudioPlayer", "clip": "Broken"},
      {"type": "Control", "onClick": [{"component": "AudioPlayer", "operation": "play"}]}]}]})"},
       {"scenes/Broken.json", "{ not json"}}};
  Harness h(content.root());
  ASSERT_TRUE(h.open("Start"));
  // The load is only requested here and takes place during the next frame, where its error is
  // caught and logged.
  h.engine().requestLoad("Broken");
  h.frame();
  auto logs = h.events("log");
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0]["level"], "error");
  // rfind with position 0 tries only the very start of the text, so this checks a prefix and
  // leaves the parser's further wording open.
  EXPECT_EQ(std::string(logs[0]["text"]).rfind("load error in \"scenes/Broken.json\": malformed JSON", 0), 0u);
  EXPECT_EQ(h.engine().scenePath(), "Start");
  EXPECT_NE(h.find("Door"), nullptr);
}

TEST(Runner, TheDumpNestsObjectsWithEveryRegisteredField) {
  auto run = runHeadless({"--content", kPack, "--scene", "Start", "--frames", "1"});
  ASSERT_EQ(run.status, 0);
  const auto& dump = run.dump;
  EXPECT_EQ(dump["scene"], "Start");
  ASSERT_EQ(dump["objects"].size(), 3u);
  // Objects are dumped in the order of the scene file, which makes the index stable.
  const auto& go = dump["objects"][1];
  EXPECT_EQ(go["id"], "go");
  EXPECT_EQ(go["name"], "Go");
  EXPECT_EQ(go["tag"], "UIButton");
  EXPECT_EQ(go["active"], true);
  // Json numbers compare by value across integers and floats, so -3 here also matches a dumped
  // -3.0.
  EXPECT_EQ(go["position"], nlohmann::json::array({-3, 0, 0}));
  EXPECT_EQ(go["scale"], nlohmann::json::array({1, 1, 1}));
  const auto& components = go["components"];
  ASSERT_EQ(components.size(), 3u);
  // The component is compared whole, so a newly registered field makes this fail until it is added
  // to the list.
  EXPECT_EQ(components[0],
            (nlohmann::json{{"type", "SpriteRenderer"},
                            {"sprite", "pictures/missing.png"},
                            {"color", {1, 1, 1, 1}},
                            {"order", 1},
                            {"pixelsPerUnit", 100},
                            {"radialFill", 1},
                            {"drawMode", "simple"},
                            {"size", {1, 1}},
                            {"sliceBorder", 0}}));
  EXPECT_EQ(components[1],
            (nlohmann::json{{"type", "Collider2D"},
                            {"shape", "box"},
                            {"size", {2, 2}},
                            {"radius", 0.5},
                            {"offset", {0, 0}},
                            {"enabled", true}}));
  // The target is written as its id, "cam", and not as its name "Main Camera", so the dump uses
  // the same form as a scene file.
  EXPECT_EQ(components[2]["onClick"],
            nlohmann::json::parse(R"([{"object": "cam", "component": "AudioPlayer", "operation": "play"}])"));
  const auto& label = go["children"][0];
  EXPECT_EQ(label["name"], "Label");
  // An object without an id has no such key at all, rather than an empty one.
  EXPECT_FALSE(label.contains("id"));
  // Positions are dumped relative to the parent: Go stands at x = -3, yet its child shows 0.
  EXPECT_EQ(label["position"], nlohmann::json::array({0, -1.5, 0}));
  EXPECT_EQ(label["scale"], nlohmann::json::array({0.5, 0.5, 1}));
  EXPECT_EQ(label["components"][0]["text"], "Go");
}

// A 100x100 picture, one colour, written as PNG.
void writePicture(const std::filesystem::path& file, Uint8 r, Uint8 g, Uint8 b) {
  std::filesystem::create_directories(file.parent_path());
  // RGBA32 means the bytes lie in the order red, green, blue, alpha on every machine, which
  // pixelAt relies on when it reads pictures back.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
  IMG_SavePNG(s, file.string().c_str());
  SDL_FreeSurface(s);
}

// The channels are int and not Uint8, so -1 can mark a picture that did not load and differences
// cannot wrap around.
struct Pixel {
  int r, g, b;
};

// Counts y upwards from the bottom as the engine's screen positions do, while picture rows run
// from the top. In a picture 720 high, y = 504 is row 719 - 504 = 215. Both coordinates must lie
// within the picture.
Pixel pixelAt(const std::string& png, int x, int yFromBottom) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  EXPECT_NE(loaded, nullptr) << png;
  if (!loaded) return {-1, -1, -1};
  // A loaded PNG may come in another layout, for instance without alpha, so it is converted before
  // the reading below assumes four bytes a pixel.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  int y = s->h - 1 - yFromBottom;
  // Rows are stepped by pitch and not by width times 4, since a surface may pad its rows.
  auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
  Pixel out{p[0], p[1], p[2]};
  SDL_FreeSurface(s);
  return out;
}

// A pixel the screenshot must show, within `tolerance` in each channel.
struct Probe {
  const char* what;
  int x, y;
  Pixel expected;
};

void expectPixels(const std::string& shot, std::initializer_list<Probe> probes, int tolerance) {
  for (const Probe& p : probes) {
    // The file is opened anew for each probe, which is fine for a handful. The seam test below
    // reads hundreds of pixels and so loads its picture once.
    Pixel got = pixelAt(shot, p.x, p.y);
    EXPECT_NEAR(got.r, p.expected.r, tolerance) << p.what;
    EXPECT_NEAR(got.g, p.expected.g, tolerance) << p.what;
    EXPECT_NEAR(got.b, p.expected.b, tolerance) << p.what;
  }
}

TEST(Runner, TheScreenshotDrawsSpritesWhereTheCameraPutsThemTintedAndPlaceholdersForMissingOnes) {
  // The camera's size is half the height it shows: 720 pixels over 10 units give 72 a unit. Red,
  // at (-4, -2) with scale 2, is centred at (352, 216) and reaches 72 pixels to each side; its
  // probe at 70 would miss it unscaled, where it reaches only 36. "Gone" is placed directly in
  // pixels.
  TempContent content{{{"scenes/S.json", R"({"objects": [
    {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "size": 5, "background": [0, 0, 1, 1]}]},
    {"name": "White", "position": [4, 2, 0], "components": [{"type": "SpriteRenderer", "sprite": "white.png", "color": [1, 0.5, 0, 1]}]},
    {"name": "Red", "position": [-4, -2, 0], "scale": [2, 2, 1], "components": [{"type": "SpriteRenderer", "sprite": "red.png"}]},
    {"name": "Gone", "space": "screen", "position": [100, 600, 0], "components": [{"type": "SpriteRenderer", "sprite": "nope.png"}]}
  ]})"}}};
  // The pictures have to be on disk before the run. White times the tint (1, 0.5, 0) gives (255,
  // 127.5, 0), so green is expected at 128 with a tolerance of 2 for rounding.
  writePicture(content.root() / "assets/white.png", 255, 255, 255);
  writePicture(content.root() / "assets/red.png", 255, 0, 0);
  std::string shot = (content.root() / "shot.png").string();
  auto run = runScreenshot(content.root().string(), "S", shot);
  ASSERT_EQ(run.status, 0);
  // One world unit is 72 pixels: White is centred at (640 + 288, 360 + 144), 72 pixels wide.
  expectPixels(shot,
               {{"tinted white", 928, 504, {255, 128, 0}},
                {"edge of white", 928 + 33, 504, {255, 128, 0}},
                {"outside white", 928 + 40, 504, {0, 0, 255}},
                {"scaled red", 640 - 288 + 70, 360 - 144, {255, 0, 0}},
                {"background", 640, 360, {0, 0, 255}}},
               2);
  // The missing picture: a magenta and black checkerboard, and one warning naming it.
  Pixel a = pixelAt(shot, 100 - 24, 600 + 24), b = pixelAt(shot, 100 - 8, 600 + 24);
  // The two samples lie 16 pixels apart in one row, and either may be the magenta one, so the test
  // does not depend on which colour the pattern begins with.
  EXPECT_TRUE((a.r == 255 && a.g == 0 && a.b == 255) || (b.r == 255 && b.g == 0 && b.b == 255));
  auto logs = select(run.trace, "log");
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0]["text"], "\"scenes/S.json\": the asset \"nope.png\" does not exist");
}

// A 100x100 white picture with a red frame `frame` pixels wide.
void writeFramedPicture(const std::filesystem::path& file, int frame) {
  std::filesystem::create_directories(file.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  // The whole picture is filled red first and the middle painted over it; the other order would
  // leave only red. With a frame of 10 the white part is 80x80, starting at (10, 10).
  const SDL_Rect inside{frame, frame, 100 - 2 * frame, 100 - 2 * frame};
  SDL_FillRect(s, &inside, SDL_MapRGBA(s->format, 255, 255, 255, 255));
  IMG_SavePNG(s, file.string().c_str());
  SDL_FreeSurface(s);
}

// A sliced sprite is drawn its size large with its border at its own scale: a bar 432x144 pixels
// from a 100-pixel framed square keeps a frame 7 pixels wide (72 pixels a unit, 100 picture pixels
// a unit), where stretching would have made it 43 wide; a translucent one shows no seam between its
// nine pieces.
TEST(Runner, SlicedSpritesKeepTheirBorderAndShowNoSeams) {
  // Bar covers x 424 to 856 and y 288 to 432. Its border of 20 picture pixels is 20 / 100 * 72 =
  // 14.4 pixels on screen, and the red frame of 10 is 7.2. So a probe 3 pixels in must be red and
  // one 12 pixels in white, where a stretched frame of 43 would still be red.
  TempContent content{{{"scenes/S.json", R"({"objects": [
    {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "size": 5, "background": [0, 0, 1, 1]}]},
    {"name": "Bar", "components": [{"type": "SpriteRenderer", "sprite": "framed.png", "drawMode": "sliced",
      "size": [6, 2], "sliceBorder": 20}]},
    {"name": "Glass", "position": [0, 3, 0], "components": [{"type": "SpriteRenderer", "sprite": "white.png",
      "drawMode": "sliced", "size": [6, 1.5], "sliceBorder": 20, "color": [1, 1, 1, 0.5]}]}
  ]})"}}};
  writeFramedPicture(content.root() / "assets/framed.png", 10);
  writePicture(content.root() / "assets/white.png", 255, 255, 255);
  const std::string shot = (content.root() / "shot.png").string();
  auto run = runScreenshot(content.root().string(), "S", shot);
  ASSERT_EQ(run.status, 0);
  const Pixel red{255, 0, 0}, white{255, 255, 255}, blue{0, 0, 255};
  expectPixels(shot,
               {{"middle", 640, 360, white},
                {"left frame", 424 + 3, 360, red},
                {"inside the left frame", 424 + 12, 360, white},
                {"bottom frame", 640, 288 + 3, red},
                {"inside the bottom frame", 640, 288 + 12, white},
                {"right frame", 856 - 3, 400, red},
                {"outside", 420, 360, blue}},
               8);
  // Across the glass, through both vertical seams, and down it, through both horizontal ones.
  SDL_Surface* loaded = IMG_Load(shot.c_str());
  ASSERT_NE(loaded, nullptr);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  // Reads only the red channel, straight from the converted surface, so it must not be called once
  // that surface is freed below.
  auto redAt = [&](int x, int yFromBottom) {
    return static_cast<Uint8*>(rgba->pixels)[(rgba->h - 1 - yFromBottom) * rgba->pitch + x * 4];
  };
  const int glass = redAt(640, 576);
  // The blue background has no red, so white at half alpha gives about 128. Pieces that overlapped
  // would be blended twice and give about 191, and a gap between them would show 0.
  EXPECT_NEAR(glass, 128, 2);
  // Glass spans x 424 to 856 and y 522 to 630, with seams about 14 pixels inside its edges, near x
  // 438 and 842 and y 536 and 616. Both loops start and end 6 pixels inside the edges, so they
  // cross the seams but not the outline. Each pixel must equal the middle one exactly.
  for (int x = 430; x < 850; ++x) EXPECT_EQ(redAt(x, 576), glass) << x;
  for (int y = 528; y < 624; ++y) EXPECT_EQ(redAt(640, y), glass) << y;
  SDL_FreeSurface(rgba);
}

// Play Button stands in the world at (2, 1), which is pixel (784, 432), and Corner is placed in
// screen pixels, so a tap must find objects of both kinds. Each click stops the camera's
// AudioPlayer and so leaves one sound line in the trace.
const char* kTapScene = R"({"objects": [
  {"id": "cam", "name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "size": 5}, {"type": "AudioPlayer", "clip": "x.wav"}]},
  {"name": "Play Button", "position": [2, 1, 0], "components": [{"type": "Collider2D"},
    {"type": "Control", "onClick": [{"object": "cam", "component": "AudioPlayer", "operation": "stop"}]}]},
  {"name": "Corner", "space": "screen", "position": [1200, 40, 0], "components": [{"type": "Collider2D", "size": [60, 60]},
    {"type": "Control", "onClick": [{"object": "cam", "component": "AudioPlayer", "operation": "stop"}]}]}
]})";

TEST(TapEvents, PressAtTheObjectAndReleaseInTheNextFrameWithTheMouseOrAFinger) {
  TempContent content{{{"scenes/S.json", kTapScene}}};
  // The same script runs on both platforms and must give the same trace; what differs is whether
  // the tap arrives as mouse or as touch input.
  for (const char* platform : {"linux", "android"}) {
    auto run = runHeadless({"--content", content.root().string(), "--scene", "S", "--platform", platform},
                           "2 tap Play Button\n5 tap Corner\n7 tap Nobody\n");
    // A tap on a name that is not there is logged and skipped; it does not fail the run as a
    // script that cannot be parsed does.
    EXPECT_EQ(run.status, 0) << platform;
    auto sounds = select(run.trace, "sound");
    ASSERT_EQ(sounds.size(), 2u) << platform;
    EXPECT_EQ(sounds[0]["frame"], 3);  // the release comes in the frame after the press
    EXPECT_EQ(sounds[0]["action"], "stop");
    EXPECT_EQ(sounds[1]["frame"], 6);
    auto logs = select(run.trace, "log");
    // The only log is the one for "Nobody". x.wav is missing from the content too, but stopping a
    // player gives no warning about its clip.
    ASSERT_EQ(logs.size(), 1u) << platform;
    EXPECT_EQ(logs[0]["text"], "tap: no active object named \"Nobody\" on the screen");
  }
}

}  // namespace
}  // namespace playtree::testing
