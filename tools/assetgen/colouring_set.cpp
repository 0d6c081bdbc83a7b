#include "tools/assetgen/colouring_set.h"

#include <cmath>

#include "tools/assetgen/outline.h"
#include "tools/assetgen/page_parts.h"

namespace assetgen {

namespace {

ColouringPart makePart(const Image& shape, const PageParts& page, int part) {
  ColouringPart out;
  out.image = Image(shape.width, shape.height);
  double sumX = 0, sumY = 0;
  long count = 0;
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      if (page.parts.at(x, y) != part) continue;
      out.image.at(x, y) = {255, 255, 255, shape.at(x, y).a};
      sumX += x;
      sumY += y;
      ++count;
    }
  }
  out.centreX = sumX / static_cast<double>(count);
  out.centreY = sumY / static_cast<double>(count);
  out.box = partBounds(page.parts, part);
  out.colour = page.colours[part];
  return out;
}

// Gaps between the art's shapes up to this far either side of their middle are closed.
constexpr int kCrackRadius = 4;

// One decimal is plenty for a centre and keeps the text stable.
double tidy(double v) { return std::round(v * 10) / 10; }

// The picture's shape as the parts cover it: its own alpha, and the holes filled.
Image coveredShape(const Image& picture, const Segmentation& seg) {
  Image shape = picture;
  for (std::size_t i = 0; i < shape.pixels.size(); ++i) shape.pixels[i].a = seg.cover[i];
  return shape;
}

// The details too small to be parts that are dark enough to draw in ink, and large enough: the
// broken remains of the art's own thin dark strokes would be drawn as dots. A large dark area
// (a fir tree's branches) is coloured, not inked, however thin.
std::vector<bool> inkedRegions(const Segmentation& seg, const ColouringStyle& style) {
  const int count = static_cast<int>(seg.regionColours.size());
  std::vector<long> area(count, 0);
  for (int r : seg.regions.labels)
    if (r >= 0) ++area[r];
  const std::vector<int> square = largestSquares(seg.regions, count);
  std::vector<bool> inked(count, false);
  for (int r = 0; r < count; ++r) {
    const Rgba c = seg.regionColours[r];
    inked[r] = square[r] < style.minPartSquare && area[r] >= style.minInkPixels && area[r] <= style.maxInkPixels &&
               (c.r + c.g + c.b) <= 3 * style.inkLightness;
  }
  return inked;
}

}  // namespace

ColouringSet makeColouringSet(const Image& picture, const ColouringStyle& style) {
  const Segmentation seg = segment(picture, style.segment);
  const Image shape = closeCracks(coveredShape(picture, seg), kCrackRadius);
  const PageParts page =
      pageParts(seg, picture, shape, inkedRegions(seg, style), style.minPartSquare, style.borderHalfWidth);
  ColouringSet set{picture.width,
                   picture.height,
                   {},
                   combineOutlines(drawOutline(page.lines, {style.borderHalfWidth}, &shape), drawInk(page.ink, shape))};
  for (int k = 0; k < page.count; ++k) set.parts.push_back(makePart(shape, page, k));
  // Tap points keep clear of the picture's soft edge: only fully opaque pixels count as inside.
  LabelMap opaque = page.parts;
  for (std::size_t i = 0; i < opaque.labels.size(); ++i)
    if (shape.pixels[i].a < 255) opaque.labels[i] = -1;
  const std::vector<double> rim = rimDistance(opaque);
  for (int k = 0; k < page.count; ++k) {
    std::vector<PixelBox> above;
    for (int j = k + 1; j < page.count; ++j) above.push_back(set.parts[j].box);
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
