#include "tools/assetgen/image.h"

#include <gtest/gtest.h>

namespace assetgen {
namespace {

Image redSquareOnNothing() {
  Image image(20, 20);
  for (int y = 5; y < 15; ++y)
    for (int x = 5; x < 15; ++x) image.at(x, y) = {255, 0, 0, 255};
  return image;
}

TEST(Image, OpaqueBounds) {
  const PixelBox box = opaqueBounds(redSquareOnNothing());
  EXPECT_EQ(box.minX, 5);
  EXPECT_EQ(box.maxX, 14);
  EXPECT_EQ(box.minY, 5);
  EXPECT_EQ(box.maxY, 14);
  EXPECT_TRUE(opaqueBounds(Image(4, 4)).empty());
}

TEST(Image, ResizingDoesNotDarkenEdges) {
  // Transparent black around a red square must not bleed into the edge colour.
  for (const int size : {33, 47, 12}) {
    SCOPED_TRACE(size);
    const Image scaled = resize(redSquareOnNothing(), size, size);
    ASSERT_EQ(scaled.width, size);
    bool sawEdge = false;
    for (const Rgba& p : scaled.pixels) {
      if (p.a < 8) continue;
      sawEdge = sawEdge || p.a < 250;
      EXPECT_GE(p.r, 250);
      EXPECT_LE(p.g, 5);
    }
    EXPECT_TRUE(sawEdge);
  }
}

// Linear filtering mixes a pixel's colour with its neighbours' whatever their alpha: empty pixels
// beside the picture and faint ones on its rim must carry the picture's colour, not black.
TEST(Image, EdgeColoursBleedIntoEmptyAndFaintPixels) {
  Image image = redSquareOnNothing();
  image.at(4, 10) = {0, 0, 0, 3};  // a faint rim pixel whose 8-bit colour came out black
  bleedEdgeColours(image);
  // The faint pixel's own little weight counts too.
  EXPECT_NEAR(image.at(4, 9).r, 255, 1);
  EXPECT_EQ(image.at(4, 9).a, 0);
  EXPECT_NEAR(image.at(4, 10).r, 255, 1);
  EXPECT_EQ(image.at(4, 10).a, 3);
  EXPECT_EQ(image.at(15, 15), (Rgba{255, 0, 0, 0}));
  EXPECT_EQ(image.at(10, 10), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(image.at(0, 0), (Rgba{0, 0, 0, 0}));
}

}  // namespace
}  // namespace assetgen
