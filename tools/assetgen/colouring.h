// colouring/: colouring pictures cut from the pictures' SVG art.
#pragma once

#include <nlohmann/json.hpp>

#include "tools/assetgen/asset_writer.h"
#include "tools/assetgen/svg_art.h"

namespace assetgen {

// The colouring pictures' side in pixels: a page is drawn about 780 pixels tall on a 1080-line
// screen, and this is not drawn larger than it is there.
inline constexpr int kColouringSize = 1024;
// The least pixels a part has: a page is drawn about 520 pixels tall on a 720-line screen, where
// this is some 1,000 square pixels, more than a fingertip covers.
inline constexpr long kMinPartPixels = 4000;
// And some pixel of each lies this far from its rim: no part is a thin strip, and each holds a
// square of some 17 pixels on a 720-line screen for a fingertip's press.
inline constexpr double kMinPartThickness = 24;

// The outline is also made this small, for the pages' thumbnails on level tiles.
inline constexpr int kThumbnailSizes[] = {256, 128};

// Writes colouring/<name>/part<k>.png, outline.png (and <size>/outline.png for each thumbnail
// size) and parts.json for every colouring picture; returns the manifest entries.
nlohmann::ordered_json writeColouring(const AssetWriter& writer, const SvgArt& art);

}  // namespace assetgen
