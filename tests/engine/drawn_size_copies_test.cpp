// Pictures that stay drawn smaller than they are get copies at exactly their drawn size: from the
// second frame at that size, on whole pixels, averaged down; an animated size keeps the picture
// itself; a copy not drawn for a while is released; what is not a cached picture, or is drawn at
// its size or larger, is left alone.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/render/drawn_size_copies.h"
#include "engine/render/texture_cache.h"
#include "tests/support/engine_harness.h"

namespace playtree::testing {
namespace {

class DrawnSizeCopiesTest : public ::testing::Test {
 protected:
  DrawnSizeCopiesTest() {
    // Red and blue columns: averaged two to one, purple.
    std::filesystem::create_directories(content.root() / "assets/pictures");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    for (int x = 0; x < 8; ++x) {
      SDL_Rect column{x, 0, 1, 8};
      SDL_FillRect(s, &column, x % 2 ? SDL_MapRGBA(s->format, 0, 0, 255, 255) : SDL_MapRGBA(s->format, 255, 0, 0, 255));
    }
    IMG_SavePNG(s, (content.root() / "assets/pictures/stripes.png").c_str());
    SDL_FreeSurface(s);
    picture = cache.get("pictures/stripes.png");
  }

  DrawList listOf(SDL_FRect dest, SDL_Rect source = {0, 0, 8, 8}) {
    DrawList list;
    list.width = list.height = 64;
    list.commands.push_back({picture.texture, picture.id, source, dest, 0, {255, 255, 255, 255}});
    return list;
  }

  // A software renderer on a surface, released after the cache and the copies made with it.
  struct Target {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~Target() {
      SDL_DestroyRenderer(renderer);
      SDL_FreeSurface(surface);
    }
  };
  TempContent content;
  Target target;
  SDL_Surface* screen = target.surface;
  SDL_Renderer* renderer = target.renderer;
  TextureCache cache{renderer,
                     [this](const std::string& path) { return (content.root() / "assets" / path).string(); },
                     [](const std::string&) {}};
  TextureCache::Picture picture;
  DrawnSizeCopies copies{renderer, cache};
};

TEST_F(DrawnSizeCopiesTest, AStillPictureDrawnSmallerIsDrawnFromACopyOfItsSize) {
  const SDL_FRect half{10.4f, 20.6f, 4, 4};
  for (int frame = 0; frame < 5; ++frame) {
    DrawList first = listOf(half);
    copies.apply(first);
    EXPECT_EQ(first.commands[0].texture, picture.texture) << "frame " << frame << " at that size: the picture itself";
  }
  DrawList second = listOf(half);
  copies.apply(second);
  const DrawCommand& c = second.commands[0];
  ASSERT_NE(c.texture, picture.texture);
  EXPECT_NE(c.picture, picture.id);
  int w = 0, h = 0;
  SDL_QueryTexture(c.texture, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 4);
  EXPECT_EQ(h, 4);
  EXPECT_TRUE(c.wholeTexture());
  EXPECT_EQ(c.dest.x, 10);
  EXPECT_EQ(c.dest.y, 21);
  EXPECT_EQ(c.dest.w, 4);
  // Drawn: every pixel the mean of a red and a blue column.
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopyF(renderer, c.texture, &c.source, &c.dest);
  const auto* p = static_cast<const Uint8*>(screen->pixels) + 22 * screen->pitch + 11 * 4;
  EXPECT_NEAR(p[0], 128, 2);
  EXPECT_NEAR(p[2], 128, 2);
  DrawList third = listOf({30, 30, 4, 4});
  copies.apply(third);
  EXPECT_EQ(third.commands[0].texture, c.texture) << "moved, the same size: the same copy";
  EXPECT_EQ(copies.size(), 1u);
}

TEST_F(DrawnSizeCopiesTest, WhatIsNotAStillShrunkPictureIsLeftAlone) {
  struct Case {
    const char* what;
    SDL_FRect dest;
    SDL_Rect source;
  };
  const Case cases[] = {
      {"its own size", {0, 0, 8, 8}, {0, 0, 8, 8}},
      {"larger", {0, 0, 16, 16}, {0, 0, 8, 8}},
      {"smaller one way only", {0, 0, 4, 8}, {0, 0, 8, 8}},
      {"nothing left of it", {0, 0, 0.2f, 0.2f}, {0, 0, 8, 8}},
  };
  for (const Case& c : cases)
    for (int frame = 0; frame < 10; ++frame) {
      DrawList list = listOf(c.dest, c.source);
      copies.apply(list);
      EXPECT_EQ(list.commands[0].texture, picture.texture) << c.what;
    }
  // An animated size, even one that changes every other frame, never gets a copy.
  for (int frame = 0; frame < 10; ++frame) {
    DrawList list = listOf({0, 0, 4.0f - static_cast<float>(frame / 2) * 0.1f, 4});
    copies.apply(list);
    EXPECT_EQ(list.commands[0].texture, picture.texture) << "frame " << frame;
  }
  // Not one of the cache's pictures (a label, a flattened page).
  SDL_Texture* other = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 8, 8);
  for (int frame = 0; frame < 10; ++frame) {
    DrawList list;
    list.commands.push_back({other, newPictureId(), {0, 0, 8, 8}, {0, 0, 4, 4}, 0, {255, 255, 255, 255}});
    copies.apply(list);
    EXPECT_EQ(list.commands[0].texture, other);
  }
  SDL_DestroyTexture(other);
  EXPECT_EQ(copies.size(), 0u);
}

TEST_F(DrawnSizeCopiesTest, ACopyNotDrawnForAWhileIsReleased) {
  for (int frame = 0; frame < 6; ++frame) {
    DrawList list = listOf({0, 0, 4, 4});
    copies.apply(list);
  }
  ASSERT_EQ(copies.size(), 1u);
  for (int frame = 0; frame < 120; ++frame) {
    DrawList nothing;
    copies.apply(nothing);
  }
  EXPECT_EQ(copies.size(), 0u);
}

}  // namespace
}  // namespace playtree::testing
