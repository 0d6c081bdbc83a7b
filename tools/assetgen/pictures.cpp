#include "tools/assetgen/pictures.h"

#include <stdexcept>
#include <string>

#include "tools/assetgen/parallel.h"

namespace assetgen {

std::vector<Image> renderPictures(const EmojiFont& font) {
  const auto table = pictureTable();
  // The font is not shared between threads; only the scaling runs in parallel.
  std::vector<Image> images;
  for (const PictureRow& row : table) {
    try {
      images.push_back(font.render(row.emoji));
    } catch (const std::exception& error) {
      throw std::runtime_error("picture \"" + std::string(row.name) + "\": " + error.what());
    }
  }
  parallelFor(images.size(), [&](std::size_t i) {
    images[i] = fitToSquare(images[i], kPictureSize, kPictureMargin);
  });
  return images;
}

nlohmann::ordered_json writePictures(const AssetWriter& writer,
                                     const std::vector<Image>& pictures) {
  const auto table = pictureTable();
  std::vector<std::string> files(table.size());
  parallelFor(table.size(), [&](std::size_t i) {
    files[i] = writer.png("pictures/" + std::string(table[i].name) + ".png", pictures.at(i));
  });
  nlohmann::ordered_json entries = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < table.size(); ++i)
    entries.push_back({{"name", table[i].name},
                       {"theme", table[i].theme},
                       {"file", files[i]},
                       {"size", {pictures[i].width, pictures[i].height}}});
  return entries;
}

}  // namespace assetgen
