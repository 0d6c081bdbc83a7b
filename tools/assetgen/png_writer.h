// PNG encoding of RGBA images through libpng.
#pragma once

#include <filesystem>

#include "tools/assetgen/image.h"

namespace assetgen {

// Writes the image as an 8-bit RGBA PNG, creating parent folders; throws on failure.
void writePng(const std::filesystem::path& path, const Image& image);

}  // namespace assetgen
