// A colouring picture: white part images to be tinted, an outline drawn over them, and the
// geometry a scene needs to place colliders and a solver needs to tap each part.
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "tools/assetgen/image.h"
#include "tools/assetgen/interior_points.h"
#include "tools/assetgen/segment.h"

namespace assetgen {

struct ColouringPart {
  Image image;  // white where the part is, with the picture's alpha (all of a hole); same size
  PixelBox box;
  double centreX = 0, centreY = 0;  // centroid of the part's pixels
  std::vector<PixelPos> points;     // tap points, see interiorPoints
  Rgba colour;                      // the part's colour in the source picture
};

// All positions in top-left pixel coordinates; parts are ordered largest first, which is also the
// drawing order their tap points assume (a later part is drawn over an earlier one).
struct ColouringSet {
  int width = 0, height = 0;
  std::vector<ColouringPart> parts;
  Image outline;
};

inline constexpr int kTapPointsPerPart = 3;

struct ColouringStyle {
  SegmentOptions segment;
  double borderHalfWidth = 1.75;  // of the lines between parts and around the picture, pixels
  // Details too small to be parts are drawn solid in the outline's colour when they are at most
  // this light (0 to 255, the mean of red, green and blue), as a colouring book draws pupils;
  // lighter ones go into their part with no line, so every area drawn is one part.
  int inkLightness = 0;
  long minInkPixels = 0;  // and hold at least this many pixels
  long maxInkPixels = 0;  // and at most this many
  // Every part holds a square this many pixels a side; thinner pieces join a neighbour or are inked.
  int minPartSquare = 0;
};

// Throws when the picture has too few colour regions (see segment).
ColouringSet makeColouringSet(const Image& picture, const ColouringStyle& style = {});

// The parts.json document: sizes, centres, boxes [x, y, w, h] and points in pixels from the
// image's lower-left corner; `files` names each part's image in order.
nlohmann::ordered_json describe(const ColouringSet& set, const std::vector<std::string>& files);

}  // namespace assetgen
