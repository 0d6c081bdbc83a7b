// The bundled pictures' edges as the screenshot (which filters as the window does) shows them,
// shrunk, at their own size and magnified: over a mid grey, a white shape is nowhere darker than the
// grey and a black silhouette nowhere lighter, and a red-tinted one gains no green or blue. A dark
// or light fringe along an edge, or a dotted outline, would break one of these.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/harness.h"

namespace playtree::testing {
namespace {

const std::string kPack = PLAYTREE_PACK_DIR;
constexpr int kGrey = 128, kSlack = 2;

TEST(BundledPack, PictureEdgesShowNoFringeOnTheScreen) {
  struct Case {
    const char* what;
    const char* sprite;
    const char* colour;
    int leastR, leastGB, mostR, mostGB;  // every pixel's channels lie within these
  };
  const Case cases[] = {
      {"white shape", "ui/circle.png", "[1, 1, 1, 1]", kGrey - kSlack, kGrey - kSlack, 255, 255},
      {"white frame", "ui/64/circle.png", "[1, 1, 1, 1]", kGrey - kSlack, kGrey - kSlack, 255, 255},
      {"black silhouette", "duck/tqlo_black.png", "[1, 1, 1, 1]", 0, 0, kGrey + kSlack, kGrey + kSlack},
      {"red-tinted shape", "ui/circle.png", "[1, 0, 0, 1]", kGrey - kSlack, 0, 255, kGrey + kSlack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempContent content;
    // A copy, not a link: the loader refuses assets reached through a link out of the content root.
    const std::filesystem::path asset = content.root() / "assets" / c.sprite;
    std::filesystem::create_directories(asset.parent_path());
    std::filesystem::copy_file(std::filesystem::path(kPack) / "assets" / c.sprite, asset);
    std::string objects = R"({"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera",
      "size": 5, "background": [0.502, 0.502, 0.502, 1]}]})";
    int i = 0;
    for (const char* scale : {"0.37", "0.61", "1", "1.7", "3.3"})
      objects += std::string(R"(, {"name": "S", "position": [)") + std::to_string(-7 + 3.5 * i++) +
                 R"(, 0, 0], "scale": [)" + scale + ", " + scale + R"(, 1], "components": [{"type": "SpriteRenderer",
        "sprite": ")" +
                 c.sprite + R"(", "color": )" + c.colour + "}]}";
    content.write("scenes/S.json", R"({"objects": [)" + objects + "]}");
    const std::string shot = (content.root() / "shot.png").string();
    ASSERT_EQ(runScreenshot(content.root().string(), "S", shot).status, 0);
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    int bad = 0, drawn = 0;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) {
        const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        drawn += p[0] != kGrey || p[1] != kGrey ? 1 : 0;
        const bool inside = p[0] >= c.leastR && p[0] <= c.mostR && p[1] >= c.leastGB && p[1] <= c.mostGB &&
                            p[2] >= c.leastGB && p[2] <= c.mostGB;
        if (!inside && bad++ < 5)
          ADD_FAILURE() << "pixel " << x << "," << y << " is " << int(p[0]) << " " << int(p[1]) << " " << int(p[2]);
      }
    SDL_FreeSurface(s);
    EXPECT_EQ(bad, 0);
    EXPECT_GT(drawn, 1000) << "nothing was drawn";
  }
}

}  // namespace
}  // namespace playtree::testing
