// pictures/: every row of the picture table drawn from the emoji font.
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "tools/assetgen/asset_writer.h"
#include "tools/assetgen/emoji_font.h"
#include "tools/assetgen/picture_table.h"

namespace assetgen {

inline constexpr int kPictureSize = 256;
inline constexpr int kPictureMargin = 8;

// One image per row of the picture table, in table order, each centred on a transparent
// kPictureSize square. Throws naming the picture when the font cannot draw one.
std::vector<Image> renderPictures(const EmojiFont& font);

// Writes pictures/<name>.png for every row; returns the manifest entries.
nlohmann::ordered_json writePictures(const AssetWriter& writer, const std::vector<Image>& pictures);

}  // namespace assetgen
