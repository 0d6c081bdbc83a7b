// Splits a flat-coloured picture into its largest colour regions: the parts of a colouring picture.
#pragma once

#include <vector>

#include "tools/assetgen/image.h"
#include "tools/assetgen/label_map.h"

namespace assetgen {

struct SegmentOptions {
  int paletteSize = 12;
  int minParts = 5;
  int maxParts = 8;
  // Regions smaller than this, or so thin that no pixel lies this far from their rim (anti-aliased
  // seams, whiskers, specks), dissolve into the regions around them.
  int minRegionPixels = 120;
  double minThickness = 3;
  // Parts smaller than this, or with no pixel this far from their rim, join their neighbours too,
  // as long as more than minParts are left.
  long minPartPixels = 0;
  double minPartThickness = 0;
  // Transparent areas the picture encloses become regions of their own, coloured white, so a
  // child can colour every area the outline draws.
  bool fillHoles = false;
  // Pixels at least this opaque take part in the colour analysis; fainter edge pixels only join
  // the part next to them.
  std::uint8_t solidAlpha = 128;
};

struct Segmentation {
  // Part index per pixel, largest part first; -1 where the picture shows nothing.
  LabelMap parts;
  int partCount = 0;
  std::vector<Rgba> colours;  // mean colour of each part
  // The colour regions before the smaller ones were merged into parts: the picture's details.
  LabelMap regions;
  std::vector<Rgba> regionColours;  // mean colour of each region
  // How much of each pixel the parts cover: the picture's alpha, and all of a filled hole.
  std::vector<std::uint8_t> cover;
};

// Throws when the picture has fewer than options.minParts regions worth keeping.
Segmentation segment(const Image& image, const SegmentOptions& options = {});

}  // namespace assetgen
