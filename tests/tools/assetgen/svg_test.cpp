/*
 * Rasterises SVG text and checks which region is drawn, in what colour, and how bad input fails.
 * The raster tests share one small document of known geometry, while the art set test reads real
 * pictures from ASSETGEN_ART_DIR and so depends on that folder's contents.
 */
#include <gtest/gtest.h>

#include "tools/assetgen/pictures.h"
#include "tools/assetgen/svg_art.h"
#include "tools/assetgen/svg_raster.h"

namespace assetgen {
namespace {

// The disc spans x 55 to 95 and y 5 to 45, off the page's middle, so the page region and the drawn
// region differ.
const std::string kDisc =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 50\">"
    "<circle cx=\"75\" cy=\"25\" r=\"20\" fill=\"#ff0000\"/></svg>";

TEST(SvgRaster, RendersTheRegionAskedFor) {
  const SvgRegion whole = documentRegion(kDisc);
  EXPECT_EQ(whole.width, 100);
  EXPECT_EQ(whole.height, 50);
  const SvgRegion drawn = drawnRegion(kDisc, whole);
  EXPECT_NEAR(drawn.x, 55, 1);
  EXPECT_NEAR(drawn.width, 40, 2);
  // The disc's box, drawn on 80 pixels, fills them all but its corners.
  const Image image = rasteriseSvg(kDisc, 80, 80, {55, 5, 40, 40});
  EXPECT_EQ(image.at(40, 40), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(image.at(40, 1).a, 255);
  EXPECT_EQ(image.at(2, 2).a, 0);
  // Every pixel, empty or not, carries the disc's colour: no dark rim once filtered.
  for (const Rgba& p : image.pixels)
    if (p.a > 0 || p.r > 0) {
      ASSERT_EQ((Rgba{p.r, p.g, p.b, 0}), (Rgba{255, 0, 0, 0}));
    }
}

TEST(SvgRaster, FramedRegionsLeaveTheMarginClear) {
  const SvgRegion framed = framedRegion(kDisc, 0.1);
  EXPECT_NEAR(framed.width, framed.height, 1e-9);
  const Image image = rasteriseSvg(kDisc, 100, 100, framed);
  const PixelBox box = opaqueBounds(image);
  // A margin of 0.1 on 100 pixels is about 10 pixels; the limits 8 and 91 leave a little slack for
  // rounding and soft edges.
  EXPECT_GE(box.minX, 8);
  EXPECT_LE(box.maxX, 91);
  EXPECT_GE(box.minY, 8);
  EXPECT_LE(box.maxY, 91);
}

TEST(SvgRaster, BadDocumentsAreNamed) {
  EXPECT_THROW(rasteriseSvg("<svg", 10, 10, {0, 0, 1, 1}), std::runtime_error);
  EXPECT_THROW(rasteriseSvg(kDisc, 0, 10, {0, 0, 1, 1}), std::runtime_error);
}

TEST(SvgArtSet, FindsPicturesByCodePointsAndNamesThoseItLacks) {
  const SvgArt art(ASSETGEN_ART_DIR);
  const std::string cat = art.document(U"\U0001F431");
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(cat.rfind("<svg", 0), 0u);
  EXPECT_FALSE(opaqueBounds(rasteriseSvg(cat, 32, 32, documentRegion(cat))).empty());
  // The set leaves variation selectors out of its keys.
  EXPECT_NO_THROW(art.document(U"\U0001F43F\U0000FE0F"));
  try {
    art.document(U"\U0010FFFD");
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("U+10FFFD"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace assetgen
