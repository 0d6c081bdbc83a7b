/*
 * Cuts one picture into tintable parts and describes them as JSON. Segmentation yields two label
 * maps: the parts, which become images and thick borders, and the finer regions, which give the
 * thin detail lines. Part boxes must all be known before tap points are chosen, hence the two
 * passes over the parts. Everything is kept in top-left coordinates until describe() turns the y
 * axis over.
 */
#include "tools/assetgen/colouring_set.h"

#include <cmath>

#include "tools/assetgen/outline.h"

namespace assetgen {

namespace {

// Gathers the pixels labelled `part` into an image of the full picture size, so all parts line up
// when drawn at the same place. The part needs at least one pixel, because the centroid divides by
// the count.
ColouringPart makePart(const Image& picture, const Segmentation& seg, int part) {
  ColouringPart out;
  out.image = Image(picture.width, picture.height);
  double sumX = 0, sumY = 0;
  long count = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (seg.parts.at(x, y) != part) continue;
      // Keeping the picture's alpha leaves the soft outer edge soft once the white is tinted.
      out.image.at(x, y) = {255, 255, 255, picture.at(x, y).a};
      sumX += x;
      sumY += y;
      ++count;
    }
  }
  out.centreX = sumX / static_cast<double>(count);
  out.centreY = sumY / static_cast<double>(count);
  out.box = partBounds(seg.parts, part);
  out.colour = seg.colours[part];
  return out;
}

// One decimal is plenty for a centre and keeps the text stable.
double tidy(double v) { return std::round(v * 10) / 10; }

}  // namespace

ColouringSet makeColouringSet(const Image& picture, const ColouringStyle& style) {
  const Segmentation seg = segment(picture, style.segment);
  const Image details = drawOutline(seg.regions, {style.detailHalfWidth}, &picture);
  ColouringSet set{picture.width,
                   picture.height,
                   {},
                   combineOutlines(drawOutline(seg.parts, {style.borderHalfWidth}, &picture), details)};
  for (int k = 0; k < seg.partCount; ++k) set.parts.push_back(makePart(picture, seg, k));
  // Tap points keep clear of the picture's soft edge: only fully opaque pixels count as inside.
  LabelMap opaque = seg.parts;
  for (std::size_t i = 0; i < opaque.labels.size(); ++i)
    if (picture.pixels[i].a < 255) opaque.labels[i] = -1;
  const std::vector<double> rim = rimDistance(opaque);
  // Only parts with a higher index are drawn over part k, so their boxes are passed along as what
  // may cover it. The last part has nothing above it and gets an empty list.
  for (int k = 0; k < seg.partCount; ++k) {
    std::vector<PixelBox> above;
    for (int j = k + 1; j < seg.partCount; ++j) above.push_back(set.parts[j].box);
    set.parts[k].points = interiorPoints(opaque, rim, k, kTapPointsPerPart, above);
  }
  return set;
}

// Row y becomes h - 1 - y, so in a picture 1024 pixels tall row 0 becomes 1023. A box starts at
// its lowest row, which is maxY before the flip: maxY 19 gives 1004. Fewer names than parts makes
// files.at throw.
nlohmann::ordered_json describe(const ColouringSet& set, const std::vector<std::string>& files) {
  const int h = set.height;
  nlohmann::ordered_json parts = nlohmann::ordered_json::array();
  for (std::size_t k = 0; k < set.parts.size(); ++k) {
    const ColouringPart& p = set.parts[k];
    nlohmann::ordered_json points = nlohmann::ordered_json::array();
    for (const PixelPos& q : p.points) points.push_back({q.x, h - 1 - q.y});
    parts.push_back({
        {"file", files.at(k)},
        {"centre", {tidy(p.centreX), tidy(h - 1 - p.centreY)}},
        {"box", {p.box.minX, h - 1 - p.box.maxY, p.box.width(), p.box.height()}},
        {"points", points},
        {"colour", {p.colour.r, p.colour.g, p.colour.b}},
    });
  }
  return {{"size", {set.width, set.height}}, {"outline", "outline.png"}, {"parts", parts}};
}

}  // namespace assetgen
