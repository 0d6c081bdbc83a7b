// sounds/ and music/: the synthesised sound effects and the music loop.
#pragma once

#include <nlohmann/json.hpp>

#include "tools/assetgen/asset_writer.h"

namespace assetgen {

// sounds/<name>.wav for every sound; returns the manifest entries.
nlohmann::ordered_json writeSounds(const AssetWriter& writer);

// music/loop.wav; returns the manifest entries.
nlohmann::ordered_json writeMusic(const AssetWriter& writer);

}  // namespace assetgen
