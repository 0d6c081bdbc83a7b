#include "tools/assetgen/ui_assets.h"

#include <cmath>
#include <string>
#include <string_view>

#include "tools/assetgen/drawing_image.h"

namespace assetgen {

namespace {

// White takes the sprite's tint; grey and dark parts stay darker shades of it, so one image
// serves every colour.
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kRim{205, 205, 210, 255};
constexpr Rgba kInset{236, 236, 240, 255};
constexpr Rgba kShadow{0, 0, 0, 70};
constexpr Rgba kInk{60, 60, 72, 255};
constexpr Rgba kWood{196, 118, 52, 255};
constexpr Rgba kMetal{192, 198, 208, 255};
constexpr double kInkWidth = 6;

using Drawing = std::vector<Paint>;

// White shapes with a dark rim around their union.
Drawing icon(const std::vector<Shape>& shapes, double rim = kInkWidth) {
  Drawing d;
  for (const Shape& s : shapes) d.push_back({grown(s, rim), kInk});
  for (const Shape& s : shapes) d.push_back({s, kWhite});
  return d;
}

RoundedPolygon line(Point a, Point b, double radius) { return {{a, b}, radius}; }

Drawing circle() { return {{RoundedPolygon{{{128, 128}}, 124}, kWhite}}; }

// A band around the edge, for the ring that fills as a gated control is held.
Drawing ring() { return {{Ellipse{{128, 128}, 124, 124, 0, 20}, kWhite}}; }

Drawing roundedSquare() { return {{roundedRect(4, 4, 248, 248, 48), kWhite}}; }

// A framed card with a soft drop shadow; `inset` adds a grey picture area at the top.
Drawing framed(double w, double h, double radius, bool inset) {
  Drawing d{{roundedRect(4, 10, w - 8, h - 14, radius), kShadow},
            {roundedRect(4, 4, w - 8, h - 12, radius), kRim},
            {roundedRect(12, 12, w - 24, h - 28, radius - 8), kWhite}};
  if (inset) d.push_back({roundedRect(28, 28, w - 56, (h - 28) * 0.6, radius - 12), kInset});
  return d;
}

Drawing tile() { return framed(256, 256, 40, false); }
Drawing panel() { return framed(512, 384, 40, false); }
Drawing card() { return framed(384, 512, 32, true); }

Drawing next() {
  return icon({line({64, 128}, {184, 128}, 14), line({184, 128}, {132, 76}, 14), line({184, 128}, {132, 180}, 14)});
}

Drawing back() {
  return icon({line({192, 128}, {72, 128}, 14), line({72, 128}, {124, 76}, 14), line({72, 128}, {124, 180}, 14)});
}

Drawing close() { return icon({line({80, 80}, {176, 176}, 16), line({176, 80}, {80, 176}, 16)}); }

Drawing play() { return icon({RoundedPolygon{{{96, 68}, {192, 128}, {96, 188}}, 12}}); }

// A tick for what is done: white on a dark rim, like the other icons.
Drawing tick() { return icon({line({62, 134}, {106, 178}, 16), line({106, 178}, {194, 82}, 16)}); }

Drawing home() {
  Drawing d =
      icon({RoundedPolygon{{{128, 50}, {214, 126}, {190, 126}, {190, 204}, {66, 204}, {66, 126}, {42, 126}}, 8}});
  d.push_back({roundedRect(108, 146, 40, 66, 8), kInk});
  return d;
}

// The grown-ups' corner: music, sounds, start again, and a lock on the door to it.
Drawing note() {
  return icon({RoundedPolygon{{{92, 188}}, 30},
               RoundedPolygon{{{170, 168}}, 30},
               line({116, 184}, {116, 70}, 10),
               line({194, 164}, {194, 50}, 10),
               RoundedPolygon{{{116, 62}, {194, 42}, {194, 78}, {116, 98}}, 6}});
}

Drawing speaker() {
  return icon({RoundedPolygon{{{46, 102}, {92, 102}, {140, 58}, {140, 198}, {92, 154}, {46, 154}}, 8},
               line({168, 104}, {176, 128}, 8),
               line({176, 128}, {168, 152}, 8),
               line({190, 78}, {206, 128}, 8),
               line({206, 128}, {190, 178}, 8)});
}

// A circular arrow: eleven short strokes round most of a circle, and its head.
Drawing restart() {
  std::vector<Shape> strokes;
  constexpr double kPi = 3.14159265358979;
  auto at = [](double a) { return Point{128 + 72 * std::cos(a), 128 - 72 * std::sin(a)}; };
  for (int i = 0; i < 11; ++i)
    strokes.push_back(line(at(kPi * (0.5 + i * 0.15)), at(kPi * (0.5 + (i + 1) * 0.15)), 14));
  strokes.push_back(RoundedPolygon{{{128, 22}, {128, 90}, {176, 56}}, 6});
  return icon(strokes);
}

Drawing lock() {
  Drawing d = icon({roundedRect(62, 116, 132, 104, 16),
                    line({92, 116}, {92, 82}, 12),
                    line({164, 116}, {164, 82}, 12),
                    line({92, 82}, {128, 50}, 12),
                    line({128, 50}, {164, 82}, 12)});
  d.push_back({RoundedPolygon{{{128, 158}, {128, 184}}, 10}, kInk});
  return d;
}

// The brush lies along a diagonal from the image centre up to the right, with the painting point
// of its tip on the centre, so a brush object placed at the pointer paints right under it.
Point along(double s) { return {128 + s / std::sqrt(2.0), 128 - s / std::sqrt(2.0)}; }
Point across(Point p, double w) { return {p.x + w / std::sqrt(2.0), p.y + w / std::sqrt(2.0)}; }

RoundedPolygon brushPiece(double from, double to, double widthFrom, double widthTo, double radius) {
  return {{across(along(from), widthFrom),
           across(along(to), widthTo),
           across(along(to), -widthTo),
           across(along(from), -widthFrom)},
          radius};
}

Drawing brush() {
  const Shape ferrule = brushPiece(58, 84, 15, 13, 3);
  const Shape handle = brushPiece(86, 146, 9, 12, 9);
  return {{grown(ferrule, 3), kInk},
          {grown(handle, 3), kInk},
          {handle, kWood},
          {ferrule, kMetal},
          {brushPiece(68, 71, 15, 15, 0.5), kInk}};
}

Drawing brushTip() {
  const RoundedPolygon tip{
      {along(6), across(along(36), 15), across(along(60), 15), across(along(60), -15), across(along(36), -15)}, 4};
  return {{grown(tip, 3), kInk}, {tip, kWhite}};
}

// A win's confetti and stars (white, tinted by each particle) and the rays that glow behind the
// finished picture.
Drawing star() {
  constexpr double kPi = 3.14159265358979;
  std::vector<Point> points;
  for (int i = 0; i < 10; ++i) {
    const double a = kPi * i / 5, r = i % 2 == 0 ? 112 : 48;
    points.push_back({128 + r * std::sin(a), 132 - r * std::cos(a)});
  }
  return {{RoundedPolygon{points, 10}, kWhite}};
}
Drawing confetti() { return {{roundedRect(84, 40, 88, 176, 18), kWhite}}; }
Drawing rays() {
  constexpr double kPi = 3.14159265358979;
  constexpr int kRays = 14;
  Drawing d;
  for (int i = 0; i < kRays; ++i) {
    const double a = 2 * kPi * i / kRays, half = kPi / kRays / 2;
    auto at = [](double angle) { return Point{128 + 124 * std::sin(angle), 128 - 124 * std::cos(angle)}; };
    d.push_back({RoundedPolygon{{{128, 128}, at(a - half), at(a + half)}, 1}, kWhite});
  }
  return d;
}

struct UiRow {
  std::string_view name;
  Drawing (*draw)();
  int width, height;  // of the drawing, in its own units
  // Pixel widths to make it in, largest first: one for each use of very different size, so each
  // use takes the smallest that is not drawn larger than it is.
  std::vector<int> widths;
  int sliceBorder;  // of the first width, for a frame drawn sliced; 0 for a picture that is not
};

// The frames' corners reach this far in from each edge: the border a sliced sprite keeps whole.
constexpr int kFrameBorder = 56;

const UiRow kUi[] = {
    {"circle", circle, 256, 256, {256, 128, 64}, 0},
    {"ring", ring, 256, 256, {256}, 0},
    {"rounded_square", roundedSquare, 256, 256, {256, 512}, kFrameBorder},
    {"tile", tile, 256, 256, {256}, kFrameBorder},
    {"panel", panel, 512, 384, {512}, kFrameBorder},
    {"card", card, 384, 512, {384, 768}, 0},
    {"next", next, 256, 256, {256}, 0},
    {"back", back, 256, 256, {256}, 0},
    {"home", home, 256, 256, {256}, 0},
    {"close", close, 256, 256, {256, 128}, 0},
    {"play", play, 256, 256, {256, 512}, 0},
    {"tick", tick, 256, 256, {256, 128, 64}, 0},
    {"note", note, 256, 256, {256}, 0},
    {"speaker", speaker, 256, 256, {256}, 0},
    {"restart", restart, 256, 256, {256}, 0},
    {"lock", lock, 256, 256, {256, 128}, 0},
    {"brush", brush, 256, 256, {320}, 0},
    {"brush_tip", brushTip, 256, 256, {320}, 0},
    {"star", star, 256, 256, {64}, 0},
    {"confetti", confetti, 256, 256, {64}, 0},
    {"rays", rays, 256, 256, {512}, 0},
};

}  // namespace

nlohmann::ordered_json writeUi(const AssetWriter& writer) {
  nlohmann::ordered_json entries = nlohmann::ordered_json::array();
  for (const UiRow& row : kUi) {
    const Drawing drawing = row.draw();
    const Box view{0, 0, static_cast<double>(row.width), static_cast<double>(row.height)};
    nlohmann::ordered_json variants = nlohmann::ordered_json::array();
    for (int width : row.widths) {
      const int height = static_cast<int>(std::lround(double(width) * row.height / row.width));
      const std::string folder = width == row.widths.front() ? "ui/" : "ui/" + std::to_string(width) + "/";
      const std::string file =
          writer.png(folder + std::string(row.name) + ".png", drawingImage(drawing, view, width, height));
      variants.push_back({{"file", file}, {"size", {width, height}}});
    }
    nlohmann::ordered_json entry{{"name", row.name}, {"file", variants[0]["file"]}, {"size", variants[0]["size"]}};
    if (row.sliceBorder > 0) entry["sliceBorder"] = row.sliceBorder * row.widths.front() / row.width;
    entry["variants"] = variants;
    entries.push_back(entry);
  }
  return entries;
}

}  // namespace assetgen
