// The texture cache never hands a decoder a picture too large to hold, nor crashes on a broken
// one: each gets one warning naming it and the placeholder.
#include <gtest/gtest.h>

#include "engine/render/texture_cache.h"
#include "tests/support/asset_samples.h"
#include "tests/support/engine_harness.h"

namespace playtree::testing {
namespace {

struct PictureCase {
  const char* what;
  std::string bytes;
  const char* warning;  // a part of the one warning; empty: none, the picture is used
};

TEST(BadPictures, AreRefusedWithAWarningAndThePlaceholder) {
  const std::string good = goodPng();
  const PictureCase cases[] = {
      {"a good picture", good, ""},
      {"30000x30000, header only", pngHeaderOnly(30000, 30000), "30000x30000 pixels, more than 8192 a side"},
      {"23000x23000, header only", pngHeaderOnly(23000, 23000), "more than 8192 a side"},
      {"16384x16384, header only", pngHeaderOnly(16384, 16384), "more than 8192 a side"},
      {"8100x8000, over 64 megapixels", pngHeaderOnly(8100, 8000), "more than 64 megapixels"},
      {"1x1 header only, no pixels", pngHeaderOnly(1, 1), "cannot be used"},
      {"zero width", pngHeaderOnly(0, 10), "gives no size"},
      {"cut in half", good.substr(0, good.size() / 2), "cannot be used"},
      {"random bytes", randomBytes(4000), "is no PNG, JPEG, GIF, BMP or WebP picture"},
      {"empty", "", "is no PNG"},
  };
  TempContent content;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(c.what);
    writeBytes(content.root() / "assets/p.png", c.bytes);
    std::vector<std::string> warned;
    TextureCache cache(
        renderer,
        [&](const std::string& path) { return (content.root() / "assets" / path).string(); },
        [&](const std::string& text) { warned.push_back(text); });
    TextureCache::Picture picture = cache.get("p.png");
    EXPECT_NE(picture.texture, nullptr);
    if (std::string(c.warning).empty()) {
      EXPECT_TRUE(warned.empty());
      EXPECT_NE(cache.pixels(picture.id), nullptr);
      continue;
    }
    ASSERT_EQ(warned.size(), 1u);
    EXPECT_NE(warned[0].find("\"p.png\""), std::string::npos) << warned[0];
    EXPECT_NE(warned[0].find(c.warning), std::string::npos) << warned[0];
    EXPECT_EQ(cache.pixels(picture.id), nullptr);  // the placeholder
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace playtree::testing
