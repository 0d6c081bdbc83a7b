/*
 * Geometry helpers that take shapes or drawings and return new values, leaving their arguments
 * unchanged. Functions on a single Shape dispatch over its variant with std::visit, and the box of
 * a drawing is built from the boxes of its shapes.
 */
#include "tools/assetgen/shapes.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// Inherits the call operator of every lambda given, so one std::visit call can hold a case per
// shape type.
template <typename... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <typename... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

// A negative amount shrinks the shape. Each lambda names Shape as its return type because
// std::visit needs the same type from all of them.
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
                                 // Moving the points is enough, since the radius is relative to
                                 // them.
                                 for (Point& q : p.points) q = {q.x + dx, q.y + dy};
                                 return p;
                               }},
                    shape);
}

Box bounds(const Shape& shape) {
  return std::visit(
      Overloaded{[](const Ellipse& e) {
                   const double r = std::max(e.radiusX, e.radiusY);
                   return Box{e.centre.x - r, e.centre.y - r, e.centre.x + r, e.centre.y + r};
                 },
                 [](const RoundedPolygon& p) {
                   // The box starts at the first point, so a polygon without points throws here.
                   // The radius is added once all points are in: a single point (5,5) with radius
                   // 2 gives 3 to 7 on both axes.
                   Box b{p.points.at(0).x, p.points.at(0).y, p.points.at(0).x, p.points.at(0).y};
                   for (const Point& q : p.points) {
                     b = {std::min(b.left, q.x), std::min(b.top, q.y), std::max(b.right, q.x), std::max(b.bottom, q.y)};
                   }
                   return Box{b.left - p.radius, b.top - p.radius, b.right + p.radius, b.bottom + p.radius};
                 }},
      shape);
}

Box bounds(const std::vector<Paint>& drawing) {
  // Throws for an empty drawing, which has no box to return.
  Box total = bounds(drawing.at(0).shape);
  for (const Paint& p : drawing) {
    const Box b = bounds(p.shape);
    total = {std::min(total.left, b.left),
             std::min(total.top, b.top),
             std::max(total.right, b.right),
             std::max(total.bottom, b.bottom)};
  }
  return total;
}

// With a radius of exactly half the height the upper and lower points coincide, and the result is
// a capsule; a larger radius would swap them.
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
