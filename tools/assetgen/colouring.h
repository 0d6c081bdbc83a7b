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
// And each holds a square this many pixels a side: on a 720-line screen, where a page is drawn
// some 522 pixels tall, a square of 32 pixels and a little more, for a fingertip's press.
inline constexpr int kMinPartSquare = 84;

// The outline is also made this small, for the pages' thumbnails on level tiles.
inline constexpr int kThumbnailSizes[] = {256, 128};

// Writes colouring/<name>/part<k>.png, outline.png (and <size>/outline.png for each thumbnail
// size) and parts.json for every colouring picture; returns the manifest entries.
nlohmann::ordered_json writeColouring(const AssetWriter& writer, const SvgArt& art);

}  // namespace assetgen
