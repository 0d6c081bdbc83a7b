// ui/: white, tintable interface shapes and icons.
#pragma once

#include <nlohmann/json.hpp>

#include "tools/assetgen/asset_writer.h"

namespace assetgen {

// Writes ui/<name>.png for every interface image; returns the manifest entries.
nlohmann::ordered_json writeUi(const AssetWriter& writer);

}  // namespace assetgen
