// duck/: the six parts of the duck level, drawn in SVG and rasterised by librsvg, their soft
// silhouettes (shadows drawn inside each outline) and how they fit together.
#pragma once

#include <nlohmann/json.hpp>

#include "tools/assetgen/asset_writer.h"

namespace assetgen {

// Writes duck/<part>.png, duck/<part>_black.png and duck/layout.json; returns the manifest entry.
nlohmann::ordered_json writeDuck(const AssetWriter& writer);

}  // namespace assetgen
