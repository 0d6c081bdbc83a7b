/*
 * Draws a duck from separately rendered parts and records how to put them back together. All parts
 * are laid out in one shared coordinate space, so their joint bounds give a centre from which each
 * part's offset is measured. Each part is written in colour and as a silhouette, and the layout
 * text carries the offsets, sizes and drawing order needed to assemble them.
 */
#include "tools/assetgen/duck.h"

#include <cmath>
#include <string>
#include <string_view>

#include "tools/assetgen/drawing_image.h"

namespace assetgen {

namespace {

constexpr Rgba kYellow{255, 208, 40, 255};
constexpr Rgba kDeepYellow{244, 180, 22, 255};
constexpr Rgba kPaleYellow{255, 228, 120, 255};
constexpr Rgba kOrange{255, 138, 20, 255};
constexpr Rgba kDeepOrange{232, 104, 12, 255};
constexpr Rgba kEye{40, 30, 30, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kCheek{255, 150, 120, 255};
constexpr Rgba kBlack{0, 0, 0, 255};

RoundedPolygon poly(std::vector<Point> points, double radius) { return {std::move(points), radius}; }
Ellipse oval(double x, double y, double rx, double ry, double angle = 0) { return {{x, y}, rx, ry, angle}; }

// x is the leg's centre line. The leg is a capsule 14 wide, the foot reaches from x - 14 to x + 40
// before rounding, so it points the way the duck faces, and a darker line lies on top of it.
std::vector<Paint> leg(double x) {
  return {{poly({{x, 120}, {x, 178}}, 7), kOrange},
          {poly({{x - 14, 183}, {x + 40, 194}, {x - 14, 203}}, 5), kOrange},
          {poly({{x - 4, 190}, {x + 26, 194}}, 1.5), kDeepOrange}};
}

// The list order in duckParts() is the order of the JSON entries, while `order` alone tells which
// part covers which. Parts sharing a value, such as both legs, have no stated order between them.
struct DuckPart {
  std::string_view name;
  int order;  // drawing order of the assembled duck, lowest first
  std::vector<Paint> drawing;
};

// Drawn in duck space: pixels, y down, the duck facing right.
std::vector<DuckPart> duckParts() {
  return {
      {"glava",
       2,
       {{oval(112, -84, 72, 70), kYellow},
        {oval(140, -56, 15, 9), kCheek},
        {oval(137, -104, 13, 14), kEye},
        {oval(141, -109, 4.5, 4.5), kWhite}}},
      {"chovka",
       3,
       {{poly({{174, -90}, {246, -76}, {174, -56}}, 9), kOrange}, {poly({{180, -73}, {230, -75}}, 1.8), kDeepOrange}}},
      {"tqlo",
       1,
       {{oval(-10, 40, 150, 104), kYellow},
        {oval(30, 92, 88, 34), kPaleYellow},
        {oval(-35, 25, 82, 46, -12), kDeepYellow}}},
      {"opaska",
       0,
       {{poly({{-120, 10}, {-212, -62}, {-150, 58}}, 12), kDeepYellow},
        {poly({{-140, 12}, {-190, -38}}, 2.5), kYellow}}},
      {"krak", 0, leg(-55)},
      {"krak2", 0, leg(25)},
  };
}

// Transparent margin on each side of a part, counted in picture pixels, so at a resolution of 2 it
// takes up 1.5 duck-space pixels.
constexpr int kPadding = 3;
// Picture pixels per duck-space pixel: the duck is laid out on a 1280x720 reference screen and
// drawn 1.5 times that on a 1920x1080 one, which this covers without magnifying.
constexpr double kResolution = 2;

}  // namespace

nlohmann::ordered_json writeDuck(const AssetWriter& writer) {
  const std::vector<DuckPart> parts = duckParts();
  // The paints of all parts are pooled only to measure the whole duck. Moving or enlarging one
  // part can shift this centre and with it every part's offset.
  std::vector<Paint> whole;
  for (const DuckPart& p : parts) whole.insert(whole.end(), p.drawing.begin(), p.drawing.end());
  const Box all = bounds(whole);
  const Point centre{(all.left + all.right) / 2, (all.top + all.bottom) / 2};

  nlohmann::ordered_json layout = nlohmann::ordered_json::array();
  nlohmann::ordered_json entries = nlohmann::ordered_json::array();
  for (const DuckPart& p : parts) {
    // The placed centre is in duck space but the image size is in picture pixels. At a resolution
    // of 2, an image 200 wide covers 100 duck-space pixels, which is why the layout also records
    // the resolution.
    const PlacedImage placed = renderDrawing(p.drawing, kPadding, kResolution);
    const std::string name(p.name);
    const std::string file = writer.png("duck/" + name + ".png", placed.image);
    // The layout gives one offset and size for both images, so the silhouette has to match the
    // coloured picture in size.
    const std::string black = writer.png("duck/" + name + "_black.png", recoloured(placed.image, kBlack));
    // Offsets point up, as screen positions do.
    layout.push_back({{"name", name},
                      {"file", name + ".png"},
                      {"silhouette", name + "_black.png"},
                      {"offset", {placed.centre.x - centre.x, centre.y - placed.centre.y}},
                      {"size", {placed.image.width, placed.image.height}},
                      {"order", p.order}});
    entries.push_back({{"name", name}, {"file", file}, {"silhouette", black}});
  }
  // The size is that of the whole duck in duck-space pixels, rounded up and without padding,
  // unlike the part sizes.
  const nlohmann::ordered_json doc{
      {"size", {static_cast<int>(std::ceil(all.right - all.left)), static_cast<int>(std::ceil(all.bottom - all.top))}},
      {"resolution", kResolution},
      {"parts", layout}};
  const std::string layoutFile = writer.text("duck/layout.json", doc.dump(2) + "\n");
  return {{"layout", layoutFile}, {"parts", entries}};
}

}  // namespace assetgen
