/*
 * Renders every row of the picture table at each configured size and returns the manifest entries.
 * Rendering runs in parallel, while the entries are assembled afterwards in table order, so the
 * manifest does not depend on which job ends first.
 */
#include "tools/assetgen/pictures.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "tools/assetgen/parallel.h"
#include "tools/assetgen/picture_table.h"

namespace assetgen {

SvgRegion framedRegion(const std::string& svg, double margin) {
  const SvgRegion drawn = drawnRegion(svg, documentRegion(svg));
  // `margin` is the share left free on each side and must stay below 0.5. A drawing of 80 x 60
  // with margin 0.1 gets a square of side 100, centred on it.
  const double side = std::max(drawn.width, drawn.height) / (1 - 2 * margin);
  return {drawn.x + drawn.width / 2 - side / 2, drawn.y + drawn.height / 2 - side / 2, side, side};
}

nlohmann::ordered_json writePictures(const AssetWriter& writer, const SvgArt& art) {
  const auto table = pictureTable();
  std::vector<nlohmann::ordered_json> variants(table.size());
  // Jobs share `art` and `writer` across threads, but each fills only its own element of
  // `variants`, sized beforehand.
  parallelFor(table.size(), [&](std::size_t i) {
    const std::string name(table[i].name);
    try {
      const std::string svg = art.document(table[i].emoji);
      const SvgRegion region = framedRegion(svg);
      variants[i] = nlohmann::ordered_json::array();
      for (int size : kPictureSizes) {
        // The first size goes straight into pictures/ and is the entry's main file; other sizes
        // get a subfolder.
        const std::string folder = size == kPictureSizes[0] ? "pictures/" : "pictures/" + std::to_string(size) + "/";
        const std::string file = writer.png(folder + name + ".png", rasteriseSvg(svg, size, size, region));
        variants[i].push_back({{"file", file}, {"size", {size, size}}});
      }
    } catch (const std::exception& error) {
      throw std::runtime_error("picture \"" + name + "\": " + error.what());
    }
  });
  nlohmann::ordered_json entries = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < table.size(); ++i)
    entries.push_back({{"name", table[i].name},
                       {"theme", table[i].theme},
                       {"file", variants[i][0]["file"]},
                       {"size", variants[i][0]["size"]},
                       {"variants", variants[i]}});
  return entries;
}

}  // namespace assetgen
