#include "tools/assetgen/ui_assets.h"

#include <cmath>
#include <string>
#include <string_view>

#include "tools/assetgen/raster.h"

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

// White shapes with a dark rim around their union.
Image icon(const std::vector<Shape>& shapes, double rim = kInkWidth) {
  Image image(256, 256);
  for (const Shape& s : shapes) fill(image, grown(s, rim), kInk);
  for (const Shape& s : shapes) fill(image, s, kWhite);
  return image;
}

RoundedPolygon line(Point a, Point b, double radius) { return {{a, b}, radius}; }

Image circle() {
  Image image(256, 256);
  fill(image, RoundedPolygon{{{128, 128}}, 124}, kWhite);
  return image;
}

// A band around the edge, for the ring that fills as a gated control is held; its soft edges are
// the band's coverage at each pixel, sampled four by four.
Image ring() {
  Image image(256, 256);
  constexpr double kOuter = 124, kInner = 104;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      int inside = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
          const double d = std::hypot(x + (sx + 0.5) / 4 - 128, y + (sy + 0.5) / 4 - 128);
          inside += d <= kOuter && d >= kInner;
        }
      if (inside) blendOver(image.at(x, y), kWhite, inside / 16.0);
    }
  return image;
}

Image roundedSquare() {
  Image image(256, 256);
  fill(image, roundedRect(4, 4, 248, 248, 48), kWhite);
  return image;
}

// A framed card with a soft drop shadow; `inset` adds a grey picture area at the top.
Image framed(int w, int h, double radius, bool inset) {
  Image image(w, h);
  fill(image, roundedRect(4, 10, w - 8, h - 14, radius), kShadow);
  fill(image, roundedRect(4, 4, w - 8, h - 12, radius), kRim);
  fill(image, roundedRect(12, 12, w - 24, h - 28, radius - 8), kWhite);
  if (inset) fill(image, roundedRect(28, 28, w - 56, (h - 28) * 0.6, radius - 12), kInset);
  return image;
}

Image tile() { return framed(256, 256, 40, false); }
Image panel() { return framed(512, 384, 40, false); }
Image card() { return framed(384, 512, 32, true); }

Image next() {
  return icon({line({64, 128}, {184, 128}, 14), line({184, 128}, {132, 76}, 14),
               line({184, 128}, {132, 180}, 14)});
}

Image back() {
  return icon({line({192, 128}, {72, 128}, 14), line({72, 128}, {124, 76}, 14),
               line({72, 128}, {124, 180}, 14)});
}

Image close() { return icon({line({80, 80}, {176, 176}, 16), line({176, 80}, {80, 176}, 16)}); }

Image play() { return icon({RoundedPolygon{{{96, 68}, {192, 128}, {96, 188}}, 12}}); }

Image home() {
  Image image = icon({RoundedPolygon{
      {{128, 50}, {214, 126}, {190, 126}, {190, 204}, {66, 204}, {66, 126}, {42, 126}}, 8}});
  fill(image, roundedRect(108, 146, 40, 66, 8), kInk);
  return image;
}

// The brush lies along a diagonal from the image centre up to the right, with the painting point
// of its tip on the centre, so a brush object placed at the pointer paints right under it.
Point along(double s) { return {128 + s / std::sqrt(2.0), 128 - s / std::sqrt(2.0)}; }
Point across(Point p, double w) { return {p.x + w / std::sqrt(2.0), p.y + w / std::sqrt(2.0)}; }

RoundedPolygon brushPiece(double from, double to, double widthFrom, double widthTo, double radius) {
  return {{across(along(from), widthFrom), across(along(to), widthTo), across(along(to), -widthTo),
           across(along(from), -widthFrom)},
          radius};
}

Image brush() {
  Image image(256, 256);
  const Shape ferrule = brushPiece(58, 84, 15, 13, 3);
  const Shape handle = brushPiece(86, 146, 9, 12, 9);
  for (const Shape& s : {ferrule, handle}) fill(image, grown(s, 3), kInk);
  fill(image, handle, kWood);
  fill(image, ferrule, kMetal);
  fill(image, brushPiece(68, 71, 15, 15, 0.5), kInk);
  return image;
}

Image brushTip() {
  Image image(256, 256);
  const RoundedPolygon tip{{along(6), across(along(36), 15), across(along(60), 15),
                            across(along(60), -15), across(along(36), -15)},
                           4};
  fill(image, grown(tip, 3), kInk);
  fill(image, tip, kWhite);
  return image;
}

struct UiRow {
  std::string_view name;
  Image (*draw)();
};

constexpr UiRow kUi[] = {
    {"circle", circle},
    {"ring", ring},
    {"rounded_square", roundedSquare},
    {"tile", tile},
    {"panel", panel},
    {"card", card},
    {"next", next},
    {"back", back},
    {"home", home},
    {"close", close},
    {"play", play},
    {"brush", brush},
    {"brush_tip", brushTip},
};

}  // namespace

nlohmann::ordered_json writeUi(const AssetWriter& writer) {
  nlohmann::ordered_json entries = nlohmann::ordered_json::array();
  for (const UiRow& row : kUi) {
    const Image image = row.draw();
    const std::string file = writer.png("ui/" + std::string(row.name) + ".png", image);
    entries.push_back({{"name", row.name}, {"file", file}, {"size", {image.width, image.height}}});
  }
  return entries;
}

}  // namespace assetgen
