/*
 * Draws vector shapes into pixel images and checks the results by number: area summed from alpha,
 * bounds, image size and single pixels. Where a test calls drawingImage, it maps a 100 by 100 area
 * onto as many pixels, so one drawing unit is one pixel and areas compare directly. The
 * renderDrawing tests instead let the image size and centre follow from the drawing itself.
 */
#include "tools/assetgen/shapes.h"

#include <gtest/gtest.h>

#include <numbers>

#include "tools/assetgen/drawing_image.h"

namespace assetgen {
namespace {

// An edge pixel counts by its share, so alpha 51 adds 0.2. The sum is an area only for shapes
// painted with alpha 255.
double coveredArea(const Image& image) {
  double sum = 0;
  for (const Rgba& p : image.pixels) sum += p.a / 255.0;
  return sum;
}

TEST(DrawnShapes, ShapesCoverTheirArea) {
  struct Case {
    const char* name;
    Shape shape;
    double area;
  };
  const double pi = std::numbers::pi;
  // One point makes a disc and two make a capsule: 60 * 20 for the body plus two half discs of
  // radius 10, about 1514. The rounded rect loses (4 - pi) * 225, about 193, at its corners.
  const Case cases[] = {
      {"disc", RoundedPolygon{{{50, 50}}, 30}, pi * 30 * 30},
      {"ellipse", Ellipse{{50, 50}, 40, 20, 30}, pi * 40 * 20},
      {"square", RoundedPolygon{{{20, 20}, {80, 20}, {80, 80}, {20, 80}}, 0}, 60 * 60},
      {"triangle", RoundedPolygon{{{10, 90}, {90, 90}, {50, 10}}, 0}, 80 * 80 / 2.0},
      {"capsule", RoundedPolygon{{{20, 50}, {80, 50}}, 10}, 60 * 20 + pi * 100},
      {"rounded rect", roundedRect(10, 20, 80, 60, 15), 80 * 60 - (4 - pi) * 15 * 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Image image = drawingImage({{c.shape, {255, 255, 255, 255}}}, {0, 0, 100, 100}, 100, 100);
    EXPECT_NEAR(coveredArea(image), c.area, c.area * 0.01);
    const Box b = bounds(c.shape);
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x)
        if (image.at(x, y).a > 0) {
          // Pixel x spans x to x + 1, so this asks that its square touches the box, not that it
          // lies inside.
          ASSERT_TRUE(x + 1 >= b.left && x <= b.right && y + 1 >= b.top && y <= b.bottom);
        }
  }
}

TEST(DrawnShapes, EdgesAreAntiAliased) {
  const Image image =
      drawingImage({{RoundedPolygon{{{50, 50}}, 30.5}, {255, 255, 255, 255}}}, {0, 0, 100, 100}, 100, 100);
  int partial = 0;
  for (const Rgba& p : image.pixels) partial += p.a > 0 && p.a < 255 ? 1 : 0;
  EXPECT_GT(partial, 100);
  EXPECT_EQ(image.at(50, 50).a, 255);
  EXPECT_EQ(image.at(5, 5).a, 0);
}

TEST(DrawnShapes, GrownAndMovedShapes) {
  const Shape disc = RoundedPolygon{{{0, 0}}, 10};
  const Box grownBox = bounds(grown(disc, 5));
  EXPECT_DOUBLE_EQ(grownBox.right, 15);
  const Box movedBox = bounds(moved(Ellipse{{0, 0}, 8, 4, 0}, 20, 30));
  // The longer radius, 8, bounds both axes here: left is 20 - 8 and bottom is 30 + 8, not 30 + 4.
  EXPECT_DOUBLE_EQ(movedBox.left, 12);
  EXPECT_DOUBLE_EQ(movedBox.bottom, 38);
}

TEST(DrawnShapes, RenderDrawingFitsTheImageToTheDrawing) {
  const std::vector<Paint> drawing{{RoundedPolygon{{{100, -50}}, 20}, {255, 200, 0, 255}}};
  const PlacedImage placed = renderDrawing(drawing, 2);
  // The diameter of 40 plus a margin of 2 on both sides gives 44, which puts the centre at pixel
  // 22.
  EXPECT_EQ(placed.image.width, 44);
  EXPECT_EQ(placed.image.height, 44);
  EXPECT_DOUBLE_EQ(placed.centre.x, 100);
  EXPECT_DOUBLE_EQ(placed.centre.y, -50);
  EXPECT_EQ(placed.image.at(22, 22), (Rgba{255, 200, 0, 255}));
  EXPECT_EQ(placed.image.at(0, 0).a, 0);
}

// A translucent capsule is one shape: where its stroke and fill overlap it is no darker.
TEST(DrawnShapes, TranslucentShapesAreLaidOnOnce) {
  const Image image =
      drawingImage({{RoundedPolygon{{{20, 50}, {80, 50}}, 10}, {0, 0, 0, 70}}}, {0, 0, 100, 100}, 100, 100);
  // Blending the overlap twice would raise the alpha to about 121: 70 + 70 * (1 - 70 / 255).
  EXPECT_NEAR(image.at(50, 50).a, 70, 1);
  EXPECT_NEAR(image.at(50, 44).a, 70, 1);
}

TEST(DrawnShapes, ScaledDrawingsKeepTheirPlace) {
  const std::vector<Paint> drawing{{RoundedPolygon{{{100, -50}}, 20}, {255, 200, 0, 255}}};
  const PlacedImage placed = renderDrawing(drawing, 2, 3);
  // The scale applies to the drawing but not to the margin: 40 * 3 + 2 * 2 = 124, not 44 * 3.
  EXPECT_EQ(placed.image.width, 124);
  EXPECT_NEAR(placed.centre.x, 100, 1.0 / 3);
  EXPECT_NEAR(placed.centre.y, -50, 1.0 / 3);
  EXPECT_EQ(placed.image.at(62, 62), (Rgba{255, 200, 0, 255}));
}

TEST(DrawnShapes, RecolouredKeepsAlpha) {
  Image image(2, 1);
  image.at(0, 0) = {255, 200, 0, 255};
  image.at(1, 0) = {255, 200, 0, 90};
  const Image black = recoloured(image, {0, 0, 0, 255});
  EXPECT_EQ(black.at(0, 0), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(black.at(1, 0), (Rgba{0, 0, 0, 90}));
}

}  // namespace
}  // namespace assetgen
