/*
 * Cuts each picture named in kColouring into white part images and an outline, and writes them
 * with a layout file under colouring/. For each name, writeSet looks up the emoji, rasterises its
 * SVG, has makeColouringSet split it by the sizes in pageStyle, and saves the results.
 * writeColouring runs this for the pictures in parallel and gathers their manifest entries.
 */
#include "tools/assetgen/colouring.h"

#include <stdexcept>
#include <string>

#include "tools/assetgen/colouring_set.h"
#include "tools/assetgen/parallel.h"
#include "tools/assetgen/picture_table.h"
#include "tools/assetgen/pictures.h"

namespace assetgen {

namespace {

// Pictures whose emoji have flat colour areas that make four or more parts a fingertip can hit.
constexpr std::string_view kColouring[] = {
    "cat",       "dog",     "frog",     "fox",   "lion", "panda", "koala",          "owl",      "tropical_fish",
    "butterfly", "ladybug", "turtle",   "house", "car",  "bus",   "rocket",         "sailboat", "pizza",
    "cherries",  "rainbow", "mushroom", "tulip", "kite", "robot", "christmas_tree",
};

// The segmentation's sizes were chosen for 256-pixel pictures; areas grow with the square.
constexpr double kScale = kColouringSize / 256.0;
// Small details this dark or darker (eyes, nostrils) are drawn solid in the outline's colour.
constexpr int kInkLightness = 90;

// Lengths grow with kScale and areas with its square. At 1024 pixels kScale is 4, so the border's
// half width is 7, the least region 120 * 16 = 1920 pixels, and inked details hold 480 to 24000
// pixels.
ColouringStyle pageStyle() {
  ColouringStyle style;
  style.segment.minParts = 4;
  style.segment.maxParts = 10;
  style.segment.minRegionPixels = static_cast<int>(120 * kScale * kScale);
  style.segment.minThickness = 3 * kScale;
  style.segment.minPartPixels = kMinPartPixels;
  style.segment.fillHoles = true;
  style.borderHalfWidth = 1.75 * kScale;
  style.inkLightness = kInkLightness;
  style.minInkPixels = static_cast<long>(30 * kScale * kScale);
  style.maxInkPixels = static_cast<long>(1500 * kScale * kScale);
  style.minPartSquare = kMinPartSquare;
  return style;
}

nlohmann::ordered_json writeSet(const AssetWriter& writer, std::string_view name, const SvgArt& art) {
  const PictureRow* row = findPicture(name);
  if (!row) throw std::runtime_error("not in the picture table");
  const std::string svg = art.document(row->emoji);
  const ColouringSet set =
      makeColouringSet(rasteriseSvg(svg, kColouringSize, kColouringSize, framedRegion(svg)), pageStyle());
  const std::string folder = "colouring/" + std::string(name) + "/";
  // Bare file names for parts.json, in the order of set.parts because describe pairs them by
  // index; `files` holds the same images with their folder, for the manifest.
  std::vector<std::string> names;
  nlohmann::ordered_json files = nlohmann::ordered_json::array();
  for (std::size_t k = 0; k < set.parts.size(); ++k) {
    names.push_back("part" + std::to_string(k + 1) + ".png");
    files.push_back(writer.png(folder + names.back(), set.parts[k].image));
  }
  const std::string outline = writer.png(folder + "outline.png", set.outline);
  nlohmann::ordered_json outlineSizes = nlohmann::ordered_json::array();
  outlineSizes.push_back({{"file", outline}, {"size", {set.width, set.height}}});
  // Multiplying before dividing matters in integers: size / set.width alone would be 0 for these
  // sizes.
  for (int size : kThumbnailSizes)
    outlineSizes.push_back({{"file",
                             writer.png(folder + std::to_string(size) + "/outline.png",
                                        resize(set.outline, size, size * set.height / set.width))},
                            {"size", {size, size * set.height / set.width}}});
  const std::string layout = writer.text(folder + "parts.json", describe(set, names).dump(2) + "\n");
  return {{"name", name},
          {"parts", set.parts.size()},
          {"layout", layout},
          {"outline", outline},
          {"outlineSizes", outlineSizes},
          {"files", files}};
}

}  // namespace

nlohmann::ordered_json writeColouring(const AssetWriter& writer, const SvgArt& art) {
  // Sized up front so that each task fills just its own slot: no lock is needed, and the manifest
  // keeps the order of kColouring whichever picture finishes first.
  std::vector<nlohmann::ordered_json> entries(std::size(kColouring));
  parallelFor(entries.size(), [&](std::size_t i) {
    try {
      entries[i] = writeSet(writer, kColouring[i], art);
    } catch (const std::exception& error) {
      // Errors from writeSet need not say which picture failed, so the name is put in front here.
      throw std::runtime_error("colouring picture \"" + std::string(kColouring[i]) + "\": " + error.what());
    }
  });
  return entries;
}

}  // namespace assetgen
