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

TEST(Image, OpaqueBoundsAndCrop) {
  const Image image = redSquareOnNothing();
  const PixelBox box = opaqueBounds(image);
  EXPECT_EQ(box.minX, 5);
  EXPECT_EQ(box.maxX, 14);
  EXPECT_EQ(box.minY, 5);
  EXPECT_EQ(box.maxY, 14);
  const Image cropped = crop(image, box);
  EXPECT_EQ(cropped.width, 10);
  EXPECT_EQ(cropped.at(0, 0), (Rgba{255, 0, 0, 255}));
  EXPECT_TRUE(opaqueBounds(Image(4, 4)).empty());
  EXPECT_EQ(crop(Image(4, 4), opaqueBounds(Image(4, 4))).width, 0);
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

TEST(Image, FitToSquareCentresTheVisiblePart) {
  Image wide(40, 10);
  for (int y = 2; y < 6; ++y)
    for (int x = 0; x < 40; ++x) wide.at(x, y) = {0, 0, 255, 255};
  const Image fitted = fitToSquare(wide, 64, 4);
  ASSERT_EQ(fitted.width, 64);
  const PixelBox box = opaqueBounds(fitted);
  EXPECT_EQ(box.minX, 4);
  EXPECT_EQ(box.maxX, 59);
  EXPECT_NEAR((box.minY + box.maxY) / 2.0, 31.5, 1.0);
}

TEST(Image, BlendOver) {
  Rgba dst{0, 0, 255, 255};
  blendOver(dst, {255, 0, 0, 255}, 0.5);
  EXPECT_NEAR(dst.r, 128, 1);
  EXPECT_NEAR(dst.b, 127, 1);
  EXPECT_EQ(dst.a, 255);
  Rgba empty{};
  blendOver(empty, {10, 20, 30, 255}, 1.0);
  EXPECT_EQ(empty, (Rgba{10, 20, 30, 255}));
}

}  // namespace
}  // namespace assetgen
