#include "tools/assetgen/colouring.h"

#include <stdexcept>
#include <string>

#include "tools/assetgen/colouring_set.h"
#include "tools/assetgen/parallel.h"
#include "tools/assetgen/picture_table.h"

namespace assetgen {

namespace {

// Pictures whose emoji have flat colour areas that make good parts; one row each.
constexpr std::string_view kColouring[] = {
    "cat",
    "dog",
    "frog",
    "fox",
    "lion",
    "panda",
    "pig",
    "cow",
    "rabbit",
    "bear",
    "koala",
    "chick",
    "penguin",
    "owl",
    "tropical_fish",
    "butterfly",
    "ladybug",
    "snail",
    "turtle",
    "house",
    "car",
    "bus",
    "rocket",
    "sailboat",
    "ice_cream",
    "cupcake",
    "pizza",
    "watermelon",
    "strawberry",
    "cherries",
    "pineapple",
    "rainbow",
    "sunflower",
    "tulip",
    "mushroom",
    "teddy_bear",
    "kite",
    "robot",
    "snowman",
    "christmas_tree",
    "apple",
};

const Image& pictureNamed(std::string_view name, const std::vector<Image>& pictures) {
  const PictureRow* row = findPicture(name);
  if (!row) throw std::runtime_error("not in the picture table");
  return pictures.at(static_cast<std::size_t>(row - pictureTable().data()));
}

nlohmann::ordered_json writeSet(const AssetWriter& writer, std::string_view name,
                                const std::vector<Image>& pictures) {
  const ColouringSet set = makeColouringSet(pictureNamed(name, pictures));
  const std::string folder = "colouring/" + std::string(name) + "/";
  std::vector<std::string> names;
  nlohmann::ordered_json files = nlohmann::ordered_json::array();
  for (std::size_t k = 0; k < set.parts.size(); ++k) {
    names.push_back("part" + std::to_string(k + 1) + ".png");
    files.push_back(writer.png(folder + names.back(), set.parts[k].image));
  }
  const std::string outline = writer.png(folder + "outline.png", set.outline);
  const std::string layout =
      writer.text(folder + "parts.json", describe(set, names).dump(2) + "\n");
  return {{"name", name},
          {"parts", set.parts.size()},
          {"layout", layout},
          {"outline", outline},
          {"files", files}};
}

}  // namespace

nlohmann::ordered_json writeColouring(const AssetWriter& writer,
                                      const std::vector<Image>& pictures) {
  std::vector<nlohmann::ordered_json> entries(std::size(kColouring));
  parallelFor(entries.size(), [&](std::size_t i) {
    try {
      entries[i] = writeSet(writer, kColouring[i], pictures);
    } catch (const std::exception& error) {
      throw std::runtime_error("colouring picture \"" + std::string(kColouring[i]) +
                               "\": " + error.what());
    }
  });
  return entries;
}

}  // namespace assetgen
