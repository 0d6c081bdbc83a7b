// colouring/: colouring pictures cut from emoji pictures.
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "tools/assetgen/asset_writer.h"
#include "tools/assetgen/image.h"

namespace assetgen {

// Writes colouring/<name>/part<k>.png, outline.png and parts.json for every colouring picture,
// cut from `pictures` (one per picture table row, as renderPictures makes them); returns the
// manifest entries.
nlohmann::ordered_json writeColouring(const AssetWriter& writer,
                                      const std::vector<Image>& pictures);

}  // namespace assetgen
