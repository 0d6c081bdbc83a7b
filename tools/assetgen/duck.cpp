/*
 * Draws a duck as separate SVG parts and writes, for each, a picture, a soft shadow of the same
 * size and an entry in duck/layout.json. All parts share one coordinate space, duck space, so a
 * part's bounds give both the region to rasterise and its offset from the centre of the whole
 * duck. writeDuck first joins the bounds of all parts, because the offsets need that centre, then
 * renders the parts one by one. The shadow is made from the rendered picture's alpha, not from the
 * SVG.
 */
#include "tools/assetgen/duck.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "tools/assetgen/svg_raster.h"

namespace assetgen {

namespace {

// Shared paints: a round yellow lit from the upper left, the orange of beak and feet, the eye.
constexpr std::string_view kPaints = R"svg(<defs>
  <radialGradient id="yellow" cx="0.38" cy="0.3" r="0.75">
    <stop offset="0" stop-color="#fff3a0"/><stop offset="0.45" stop-color="#ffd83a"/>
    <stop offset="1" stop-color="#f2ac12"/></radialGradient>
  <radialGradient id="wing" cx="0.35" cy="0.3" r="0.8">
    <stop offset="0" stop-color="#ffe066"/><stop offset="1" stop-color="#eea410"/></radialGradient>
  <linearGradient id="orange" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#ffb347"/><stop offset="1" stop-color="#f26b0f"/></linearGradient>
  <radialGradient id="eye" cx="0.4" cy="0.35" r="0.7">
    <stop offset="0" stop-color="#5a4038"/><stop offset="1" stop-color="#2a1c1a"/></radialGradient>
</defs>)svg";

// One leg with its foot, placed by the x of the leg's middle. Everything in it moves with x, so
// the bounds given in duckParts must move as far: the legs at -55 and 25 lie 80 apart, and so do
// their left bounds, -81 and -1.
std::string leg(double x) {
  const std::string l = std::to_string(x - 14), m = std::to_string(x), r = std::to_string(x + 40);
  return R"svg(<path d="M)svg" + m +
         R"svg( 118 V176" stroke="#f88a22" stroke-width="15" stroke-linecap="round" fill="none"/>
    <path d="M)svg" +
         l + R"svg( 182 Q)svg" + m + R"svg( 176 )svg" + r + R"svg( 193 Q)svg" + m + R"svg( 210 )svg" + l +
         R"svg( 203 Z" fill="url(#orange)"
      stroke="url(#orange)" stroke-width="8" stroke-linejoin="round"/>
    <path d="M)svg" +
         std::to_string(x - 2) + R"svg( 193 L)svg" + std::to_string(x + 24) +
         R"svg( 194" stroke="#e0600c" stroke-width="2.5"
      stroke-linecap="round" opacity="0.7"/>)svg";
}

struct DuckPart {
  std::string_view name;
  // Parts may share a number: the tail piece and both legs have 0 and go behind the body at 1. The
  // order of the list in duckParts does not count for this.
  int order;                        // drawing order of the assembled duck, lowest first
  // The bounds must take in stroke widths and round joins too, since the picture is cut to them
  // plus a thin padding. The head's ellipse, for one, reaches from x 40 to 184 and its bounds from
  // 36 to 188.
  double left, top, right, bottom;  // its bounds in duck space
  std::string svg;                  // its drawing in duck space: pixels, y down, facing right
};

std::vector<DuckPart> duckParts() {
  return {
      {"glava", 2, 36, -158, 188, -10, R"svg(
    <ellipse cx="112" cy="-84" rx="72" ry="70" fill="url(#yellow)"/>
    <ellipse cx="88" cy="-124" rx="26" ry="14" fill="#ffffff" opacity="0.45" transform="rotate(-25 88 -124)"/>
    <ellipse cx="142" cy="-56" rx="15" ry="9" fill="#ff8f7a" opacity="0.55"/>
    <ellipse cx="137" cy="-104" rx="13" ry="14" fill="url(#eye)"/>
    <circle cx="141" cy="-109" r="4.8" fill="#ffffff"/><circle cx="133" cy="-99" r="2" fill="#ffffff"/>)svg"},
      {"chovka", 3, 160, -102, 256, -44, R"svg(
    <path d="M174 -92 Q214 -90 244 -77 Q214 -56 174 -54 Z" fill="url(#orange)" stroke="url(#orange)"
      stroke-width="10" stroke-linejoin="round"/>
    <path d="M180 -73 Q206 -72 230 -75" stroke="#d85a0a" stroke-width="2.5" fill="none" stroke-linecap="round"
      opacity="0.7"/>
    <ellipse cx="196" cy="-84" rx="12" ry="4" fill="#ffffff" opacity="0.4"/>)svg"},
      {"tqlo", 1, -164, -68, 144, 148, R"svg(
    <ellipse cx="-10" cy="40" rx="150" ry="104" fill="url(#yellow)"/>
    <ellipse cx="30" cy="94" rx="86" ry="32" fill="#fff2a6" opacity="0.7"/>
    <ellipse cx="-35" cy="25" rx="82" ry="46" fill="url(#wing)" transform="rotate(-12 -35 25)"/>
    <path d="M-90 30 Q-40 60 20 22" stroke="#e39a0c" stroke-width="3" fill="none" stroke-linecap="round"
      opacity="0.55"/>
    <ellipse cx="-60" cy="-30" rx="40" ry="14" fill="#ffffff" opacity="0.35" transform="rotate(-10 -60 -30)"/>)svg"},
      {"opaska", 0, -230, -80, -102, 76, R"svg(
    <path d="M-120 10 L-212 -62 L-150 58 Z" fill="url(#wing)" stroke="#f2b21a" stroke-width="24"
      stroke-linejoin="round"/>
    <path d="M-140 12 L-190 -38" stroke="#fff0a0" stroke-width="5" stroke-linecap="round" opacity="0.8"/>)svg"},
      {"krak", 0, -81, 106, 6, 216, leg(-55)},
      {"krak2", 0, -1, 106, 86, 216, leg(25)},
  };
}

// Extra picture pixels on each side of a part's bounds, which is 1.5 duck-space units at
// kResolution 2.
constexpr int kPadding = 3;
// Picture pixels per duck-space pixel: the duck is laid out on a 1280x720 reference screen and
// drawn 1.5 times that on a 1920x1080 one, which this covers without magnifying.
constexpr double kResolution = 2;

// The silhouette is a soft shadow of the part, drawn a little inside its outline: where the
// placed part's soft edge lies, there is no shadow under it to show through as a dark rim.
constexpr Rgba kShadow{52, 72, 128, 0};
constexpr double kShadowAlpha = 0.5;
constexpr int kShadowInset = 5;  // picture pixels

// Each pixel's alpha the least within `radius` (a square): the shape shrunk by that much.
std::vector<int> shrunkAlpha(const Image& image, int radius) {
  // The least over a square is the least over its columns of the least along each row, so two
  // passes do: for radius 5 that is 11 + 11 reads a pixel instead of 121.
  const int w = image.width, h = image.height;
  std::vector<int> rows(static_cast<std::size_t>(w) * h), out(rows.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int least = 255;
      for (int k = std::max(0, x - radius); k <= std::min(w - 1, x + radius); ++k)
        least = std::min<int>(least, image.at(k, y).a);
      // What lies beyond the image counts as transparent, so a pixel whose window crosses the edge
      // gets 0. With radius 5 the outer five columns are 0, and an image narrower than 11 pixels
      // comes out empty.
      rows[static_cast<std::size_t>(y) * w + x] = x - radius < 0 || x + radius >= w ? 0 : least;
    }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int least = 255;
      // Reads the finished row minima, not the image, so the first pass has to be complete before
      // this one starts.
      for (int k = std::max(0, y - radius); k <= std::min(h - 1, y + radius); ++k)
        least = std::min(least, rows[static_cast<std::size_t>(k) * w + x]);
      out[static_cast<std::size_t>(y) * w + x] = y - radius < 0 || y + radius >= h ? 0 : least;
    }
  return out;
}

// The shadow keeps the part's width and height, so one offset and size in the layout serve both
// pictures.
Image softShadow(const Image& part) {
  const std::vector<int> alpha = shrunkAlpha(part, kShadowInset);
  Image shadow(part.width, part.height, kShadow);
  // Replaces the 0 alpha of kShadow at every pixel. Fully opaque 255 becomes 127.5, rounded to
  // 128; soft edges fade in proportion.
  for (std::size_t i = 0; i < shadow.pixels.size(); ++i)
    shadow.pixels[i].a = static_cast<std::uint8_t>(std::lround(alpha[i] * kShadowAlpha));
  return shadow;
}

// Each part is a document of its own, and url(#...) finds gradients only inside the same document,
// so kPaints goes into all of them. The viewBox spans x -240 to 260 and y -170 to 230; a part and
// its padding must stay within it.
std::string partSvg(const DuckPart& p) {
  return R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-240 -170 500 400">)svg" + std::string(kPaints) +
         p.svg + "</svg>";
}

}  // namespace

nlohmann::ordered_json writeDuck(const AssetWriter& writer) {
  const std::vector<DuckPart> parts = duckParts();
  // Start values far outside the drawing, so the first part replaces all four.
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
  for (const DuckPart& p : parts)
    left = std::min(left, p.left), top = std::min(top, p.top), right = std::max(right, p.right),
    bottom = std::max(bottom, p.bottom);
  // The present bounds join to x -230 to 256 and y -158 to 216, so the centre is (13, 29). The
  // head, centred at (112, -84), then gets the offset (99, 113). Changing an outermost bound moves
  // the centre and with it every part's offset.
  const double centreX = (left + right) / 2, centreY = (top + bottom) / 2;

  nlohmann::ordered_json layout = nlohmann::ordered_json::array();
  nlohmann::ordered_json entries = nlohmann::ordered_json::array();
  for (const DuckPart& p : parts) {
    const double pad = kPadding / kResolution;
    // The padding is equal on opposite sides, so the picture's centre stays the centre of the
    // bounds, which is what the offset describes.
    const SvgRegion region{p.left - pad, p.top - pad, p.right - p.left + 2 * pad, p.bottom - p.top + 2 * pad};
    // The head is 152 + 3 = 155 units wide with its padding, which makes 310 pixels.
    const int w = static_cast<int>(std::lround(region.width * kResolution));
    const int h = static_cast<int>(std::lround(region.height * kResolution));
    const Image image = rasteriseSvg(partSvg(p), w, h, region);
    const std::string name(p.name);
    const std::string file = writer.png("duck/" + name + ".png", image);
    const std::string black = writer.png("duck/" + name + "_black.png", softShadow(image));
    // Offsets point up, as screen positions do.
    layout.push_back({{"name", name},
                      {"file", name + ".png"},
                      {"silhouette", name + "_black.png"},
                      {"offset", {(p.left + p.right) / 2 - centreX, centreY - (p.top + p.bottom) / 2}},
                      {"size", {image.width, image.height}},
                      {"order", p.order}});
    // These paths include duck/, as the writer returns them, while the layout names its files
    // relative to its own folder.
    entries.push_back({{"name", name}, {"file", file}, {"silhouette", black}});
  }
  // The whole duck's size and the offsets are in duck-space units, but each part's size is in
  // picture pixels; a reader divides the latter by `resolution` to compare them. The whole comes
  // to 486 x 374 units.
  const nlohmann::ordered_json doc{
      {"size", {static_cast<int>(std::ceil(right - left)), static_cast<int>(std::ceil(bottom - top))}},
      {"resolution", kResolution},
      {"parts", layout}};
  const std::string layoutFile = writer.text("duck/layout.json", doc.dump(2) + "\n");
  return {{"layout", layoutFile}, {"parts", entries}};
}

}  // namespace assetgen
