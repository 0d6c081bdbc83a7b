/*
 * Builds a synthetic picture in two steps: a pure function gives each pixel its region colour,
 * then blemishes are painted over the result. Tests can thus compare a segmentation with the clean
 * colours underneath. A separate reader loads PNG files into the same Image type through libpng.
 */
#include "tests/tools/assetgen/test_support.h"

#include <png.h>

#include <stdexcept>

namespace assetgen::test {

Rgba fiveRegionColourAt(int x, int y) {
  if (x < 5 || x > 94 || y < 5 || y > 94) return {};
  if (x < 50) {
    const int dx = x - 27, dy = y - 70;
    return dx * dx + dy * dy <= 12 * 12 ? kYellow : kRed;
  }
  if (y < 50) return x >= 60 && x <= 85 && y >= 15 && y <= 35 ? kPurple : kGreen;
  return kBlue;
}

Image fiveRegionPicture() {
  Image image(100, 100);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) image.at(x, y) = fiveRegionColourAt(x, y);
  // Painted after the fill, which would overwrite it; fiveRegionColourAt still answers green or
  // blue at x 50.
  for (int y = 5; y <= 94; ++y) image.at(50, y) = {120, 100, 120, 255};
  for (int y = 15; y <= 17; ++y)
    for (int x = 15; x <= 17; ++x) image.at(x, y) = {255, 255, 255, 255};
  return image;
}

Image readPng(const std::filesystem::path& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.string().c_str()))
    throw std::runtime_error("cannot read " + path.string() + ": " + png.message);
  // libpng converts what the file stores to 8-bit RGBA, so pixels must hold width * height * 4
  // bytes; the row stride of 0 below means tightly packed rows.
  png.format = PNG_FORMAT_RGBA;
  Image image(static_cast<int>(png.width), static_cast<int>(png.height));
  const bool ok = png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) != 0;
  const std::string reason = png.message;
  png_image_free(&png);
  if (!ok) throw std::runtime_error("cannot decode " + path.string() + ": " + reason);
  return image;
}

}  // namespace assetgen::test
