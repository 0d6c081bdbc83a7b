/*
 * Rasterises shapes into an RGBA image with smooth edges. paint goes through a drawing in order
 * and fill picks the method by shape type: ellipses are supersampled, rounded polygons get their
 * coverage from a signed distance. Both visit just the pixels of the shape's bounding box that lie
 * inside the image, and blend the colour in by coverage. The remaining functions derive shapes,
 * boxes or recoloured copies without drawing.
 */
#include "tools/assetgen/raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

// Ellipses are sampled 4 x 4 times per pixel: plenty for shapes this size, and simple.
constexpr int kSamples = 4;

// Calls `inside` at 16 points per pixel, at offsets 0.125, 0.375, 0.625 and 0.875 on both axes,
// and blends by the share that hit: 8 hits give coverage 0.5. A box wholly outside the image
// leaves the loops empty.
template <typename Inside>
void fillCoverage(Image& image, Box bounds, Rgba colour, Inside inside) {
  const int x0 = std::max(0, static_cast<int>(std::floor(bounds.left)));
  const int y0 = std::max(0, static_cast<int>(std::floor(bounds.top)));
  const int x1 = std::min(image.width - 1, static_cast<int>(std::ceil(bounds.right)));
  const int y1 = std::min(image.height - 1, static_cast<int>(std::ceil(bounds.bottom)));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
          hits += inside(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples) ? 1 : 0;
      if (hits > 0) blendOver(image.at(x, y), colour, hits / double(kSamples * kSamples));
    }
  }
}

double segmentDistance(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double lengthSquared = dx * dx + dy * dy;
  // `t` is the position along the segment nearest to the point, clamped so that beyond an end the
  // distance is to that end. For (0,0) to (10,0) and the point (13,4), t is 1.3, clamped to 1, and
  // the distance is 5. A segment of zero length is treated as a point.
  const double t = lengthSquared > 0
                       ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0)
                       : 0.0;
  const double ex = p.x - (a.x + t * dx), ey = p.y - (a.y + t * dy);
  return std::sqrt(ex * ex + ey * ey);
}

// Even-odd rule, so the point order may go either way round.
bool insidePolygon(Point p, const std::vector<Point>& points) {
  bool inside = false;
  // `j` trails `i` by one and starts at the last point, so the closing edge is tested too.
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Point a = points[i], b = points[j];
    // Comparing with > on both ends counts a vertex shared by two edges consistently, and skips
    // horizontal edges, which would divide by zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

// Distance from the point to the grown polygon's edge, negative inside.
double signedDistance(Point p, const RoundedPolygon& shape) {
  const auto& pts = shape.points;
  // Needs at least one point. A single point is paired with itself, which makes the shape a disc.
  double nearest = segmentDistance(p, pts[0], pts[pts.size() > 1 ? 1 : 0]);
  for (std::size_t i = 1; i < pts.size(); ++i)
    nearest = std::min(nearest, segmentDistance(p, pts[i], pts[(i + 1) % pts.size()]));
  // One or two points enclose no area, so their distance stays positive until the radius is taken
  // off: 3 pixels from the centre of a disc of radius 5 gives -2.
  const bool inside = pts.size() >= 3 && insidePolygon(p, pts);
  return (inside ? -nearest : nearest) - shape.radius;
}

void fillEllipse(Image& image, const Ellipse& shape, Rgba colour) {
  const double angle = shape.angleDegrees * std::numbers::pi / 180;
  const double c = std::cos(angle), s = std::sin(angle);
  fillCoverage(image, bounds(shape), colour, [&](double x, double y) {
    // Turns the sample back by the ellipse's angle and scales each axis by its radius, so the test
    // becomes one against the unit circle. At 90 degrees u is dy / radiusX: radiusX then runs
    // vertically.
    const double dx = x - shape.centre.x, dy = y - shape.centre.y;
    const double u = (dx * c + dy * s) / shape.radiusX;
    const double v = (-dx * s + dy * c) / shape.radiusY;
    return u * u + v * v <= 1;
  });
}

// Straight and round edges alike are smooth at pixel scale, so coverage follows from the
// distance at the pixel's centre without supersampling.
void fillRounded(Image& image, const RoundedPolygon& shape, Rgba colour) {
  // Without this, bounds would throw on a polygon that has no points.
  if (shape.points.empty()) return;
  const Box b = bounds(shape);
  const int x0 = std::max(0, static_cast<int>(std::floor(b.left)));
  const int y0 = std::max(0, static_cast<int>(std::floor(b.top)));
  const int x1 = std::min(image.width - 1, static_cast<int>(std::ceil(b.right)));
  const int y1 = std::min(image.height - 1, static_cast<int>(std::ceil(b.bottom)));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // A centre on the edge gives 0.5, half a pixel outside gives 0 and half a pixel inside gives
      // 1. Deeper pixels give more than 1, and the value is passed on unclamped.
      const double coverage = 0.5 - signedDistance({x + 0.5, y + 0.5}, shape);
      if (coverage > 0) blendOver(image.at(x, y), colour, coverage);
    }
}

// Joins several lambdas into one callable, so std::visit picks the one matching the shape's type.
// An alternative of Shape that no lambda accepts fails to compile.
template <typename... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <typename... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

void fill(Image& image, const Shape& shape, Rgba colour) {
  std::visit(Overloaded{[&](const Ellipse& e) { fillEllipse(image, e, colour); },
                        [&](const RoundedPolygon& p) { fillRounded(image, p, colour); }},
             shape);
}

void paint(Image& image, const std::vector<Paint>& drawing) {
  for (const Paint& p : drawing) fill(image, p.shape, p.colour);
}

// The lambdas take the shape by value and edit that copy. For a polygon the points stay put and
// just the radius changes.
Shape grown(const Shape& shape, double amount) {
  return std::visit(Overloaded{[&](Ellipse e) -> Shape {
                                 e.radiusX += amount;
                                 e.radiusY += amount;
                                 return e;
                               },
                               [&](RoundedPolygon p) -> Shape {
                                 p.radius += amount;
                                 return p;
                               }},
                    shape);
}

Shape moved(const Shape& shape, double dx, double dy) {
  return std::visit(Overloaded{[&](Ellipse e) -> Shape {
                                 e.centre = {e.centre.x + dx, e.centre.y + dy};
                                 return e;
                               },
                               [&](RoundedPolygon p) -> Shape {
                                 for (Point& q : p.points) q = {q.x + dx, q.y + dy};
                                 return p;
                               }},
                    shape);
}

Box bounds(const Shape& shape) {
  return std::visit(
      Overloaded{[](const Ellipse& e) {
                   // The larger radius covers the ellipse at any angle: radii 30 and 10 around
                   // (50,50) give 20 to 80 on both axes.
                   const double r = std::max(e.radiusX, e.radiusY);
                   return Box{e.centre.x - r, e.centre.y - r, e.centre.x + r, e.centre.y + r};
                 },
                 [](const RoundedPolygon& p) {
                   Box b{p.points.at(0).x, p.points.at(0).y, p.points.at(0).x, p.points.at(0).y};
                   for (const Point& q : p.points) {
                     b = {std::min(b.left, q.x), std::min(b.top, q.y), std::max(b.right, q.x),
                          std::max(b.bottom, q.y)};
                   }
                   return Box{b.left - p.radius, b.top - p.radius, b.right + p.radius,
                              b.bottom + p.radius};
                 }},
      shape);
}

Box bounds(const std::vector<Paint>& drawing) {
  // Starts from the first shape because a default Box would pull the origin into the union. An
  // empty drawing throws.
  Box total = bounds(drawing.at(0).shape);
  for (const Paint& p : drawing) {
    const Box b = bounds(p.shape);
    total = {std::min(total.left, b.left), std::min(total.top, b.top),
             std::max(total.right, b.right), std::max(total.bottom, b.bottom)};
  }
  return total;
}

// The points are inset by the radius, which grows them back to full size: 100 x 40 with radius 10
// has points from 10 to 90 and 10 to 30. The radius must not exceed half the shorter side, or the
// points cross over.
RoundedPolygon roundedRect(double left, double top, double width, double height, double radius) {
  const double l = left + radius, t = top + radius;
  const double r = left + width - radius, b = top + height - radius;
  return {{{l, t}, {r, t}, {r, b}, {l, b}}, radius};
}

Image recoloured(const Image& image, Rgba colour) {
  Image out = image;
  for (Rgba& p : out.pixels) p = {colour.r, colour.g, colour.b, p.a};
  return out;
}

}  // namespace assetgen
