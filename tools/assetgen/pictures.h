// pictures/: every row of the picture table drawn from its SVG, at each of kPictureSizes.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "tools/assetgen/asset_writer.h"
#include "tools/assetgen/svg_art.h"
#include "tools/assetgen/svg_raster.h"

namespace assetgen {

// Square sizes, largest first: a scene takes the smallest that is not drawn larger than it is, so
// no picture is magnified on a large screen nor shrunk by more than half.
inline constexpr int kPictureSizes[] = {1024, 512, 256, 128};
// Clear space on every side, as a share of the side: the picture never touches its edge, so a
// puzzle cut from it and a sticker of it both show all of it.
inline constexpr double kPictureMargin = 0.04;

// The square region of the document that holds what it draws plus the margin, centred.
SvgRegion framedRegion(const std::string& svg, double margin = kPictureMargin);

// Writes pictures/<name>.png at the largest size and pictures/<size>/<name>.png at the others; returns the manifest
// entries, each with its largest file and size and every size under "variants", largest first. Throws naming the
// picture when the art has none for it.
nlohmann::ordered_json writePictures(const AssetWriter& writer, const SvgArt& art);

}  // namespace assetgen
