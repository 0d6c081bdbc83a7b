// Simple shapes for the generator's own drawings (the duck, the interface images), drawn through
// SVG (see drawing_image.h). Coordinates are pixels with y growing downwards, as in image rows.
#pragma once

#include <variant>
#include <vector>

#include "tools/assetgen/image.h"

namespace assetgen {

struct Point {
  double x = 0, y = 0;
};

struct Ellipse {
  Point centre;
  double radiusX = 0, radiusY = 0;
  double angleDegrees = 0;  // clockwise on screen
  double band = 0;          // above zero, only a band this wide inside the outline is painted
};

// The polygon grown by `radius` in every direction: radius 0 is the plain polygon, one point with
// a radius is a disc, two points with a radius a capsule (a thick line with round ends).
struct RoundedPolygon {
  std::vector<Point> points;
  double radius = 0;
};

using Shape = std::variant<Ellipse, RoundedPolygon>;

// One shape in one colour; drawings are lists of these, painted in order.
struct Paint {
  Shape shape;
  Rgba colour;
};

struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// The same shape grown by `amount` pixels in every direction, or moved.
Shape grown(const Shape& shape, double amount);
Shape moved(const Shape& shape, double dx, double dy);

// A box that holds the shape (for an ellipse, its enclosing circle); the union for a drawing.
Box bounds(const Shape& shape);
Box bounds(const std::vector<Paint>& drawing);

// A rectangle with rounded corners of the given radius.
RoundedPolygon roundedRect(double left, double top, double width, double height, double radius);

// Copy of the image with every pixel's colour replaced, keeping its alpha (silhouettes).
Image recoloured(const Image& image, Rgba colour);

}  // namespace assetgen
