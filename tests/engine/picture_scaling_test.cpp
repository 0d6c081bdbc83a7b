// A picture made smaller by averaging: each new pixel is the mean of the old pixels its area
// covers, clear pixels darken no edge, partial pixels count by how much of them is covered, and
// sizes it cannot make are refused.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <memory>

#include "engine/render/picture_scaling.h"

namespace playtree::testing {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface picture(int w, int h, const std::function<SDL_Color(int, int)>& at) {
  Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      SDL_Color c = at(x, y);
      Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  return s;
}

SDL_Color pixel(const SDL_Surface* s, int x, int y) {
  const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

::testing::AssertionResult near(SDL_Color a, SDL_Color b) {
  auto off = [](int u, int v) { return std::abs(u - v) > 1; };
  if (off(a.r, b.r) || off(a.g, b.g) || off(a.b, b.b) || off(a.a, b.a))
    return ::testing::AssertionFailure() << "(" << int(a.r) << ", " << int(a.g) << ", " << int(a.b) << ", " << int(a.a)
                                         << ") instead of (" << int(b.r) << ", " << int(b.g) << ", " << int(b.b) << ", "
                                         << int(b.a) << ")";
  return ::testing::AssertionSuccess();
}

TEST(PictureScaling, EachNewPixelIsTheMeanOfWhatItCovers) {
  const SDL_Color red{255, 0, 0, 255}, blue{0, 0, 255, 255}, clear{0, 255, 0, 0};
  struct Case {
    const char* what;
    Surface from;
    int w, h;
    SDL_Point at;
    SDL_Color expected;
  };
  auto stripes = [&](int x, int) { return x % 2 ? blue : red; };
  auto halfClear = [&](int x, int) { return x < 2 ? red : clear; };
  Case cases[] = {
      {"two colours, two to one", picture(8, 8, stripes), 4, 4, {1, 1}, {128, 0, 128, 255}},
      {"the same size, the same pixels", picture(8, 8, stripes), 8, 8, {3, 0}, blue},
      {"a clear half: the colour kept, the alpha halved", picture(4, 4, halfClear), 1, 1, {0, 0}, {255, 0, 0, 128}},
      {"all clear", picture(4, 4, [&](int, int) { return clear; }), 2, 2, {1, 1}, {0, 0, 0, 0}},
      // Three old pixels into two new ones: the first new pixel is all of the first and half of
      // the second (red, blue, red): two thirds red, one third blue.
      {"partial pixels by their share",
       picture(3, 1, [&](int x, int) { return x == 1 ? blue : red; }),
       2,
       1,
       {0, 0},
       {170, 0, 85, 255}},
      {"only down", picture(2, 4, [&](int, int y) { return y < 2 ? red : blue; }), 2, 1, {1, 0}, {128, 0, 128, 255}},
  };
  for (Case& c : cases) {
    Surface made(scaledDown(c.from.get(), c.w, c.h), SDL_FreeSurface);
    ASSERT_TRUE(made) << c.what;
    EXPECT_EQ(made->w, c.w) << c.what;
    EXPECT_EQ(made->h, c.h) << c.what;
    EXPECT_TRUE(near(pixel(made.get(), c.at.x, c.at.y), c.expected)) << c.what;
  }
}

TEST(PictureScaling, SizesItCannotMakeAreRefused) {
  Surface from = picture(4, 4, [](int, int) { return SDL_Color{1, 2, 3, 4}; });
  for (SDL_Point size : {SDL_Point{5, 4}, SDL_Point{4, 5}, SDL_Point{0, 2}, SDL_Point{2, -1}})
    EXPECT_EQ(scaledDown(from.get(), size.x, size.y), nullptr) << size.x << "x" << size.y;
  Surface other(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
  EXPECT_EQ(scaledDown(other.get(), 2, 2), nullptr) << "another pixel format";
  EXPECT_EQ(scaledDown(nullptr, 2, 2), nullptr);
}

}  // namespace
}  // namespace playtree::testing
