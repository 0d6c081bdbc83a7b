/*
 * Writes a list of painted shapes as SVG text and rasterises that text into images. Each shape
 * becomes one element, in list order, so later paints cover earlier ones. renderDrawing works out
 * a view that fits the drawing, and drawingImage uses that same view both for the document's
 * viewBox and for the region to rasterise, which keeps the two in step.
 */
#include "tools/assetgen/drawing_image.h"

#include <cmath>
#include <cstdio>

#include "tools/assetgen/svg_raster.h"

namespace assetgen {

namespace {

// Fixed notation with three decimals, so 1.0 / 3 is written as 0.333 and no exponent appears in
// the SVG.
std::string number(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3f", v);
  return buffer;
}

// fill, or fill and stroke, in the paint's colour.
std::string paintAttributes(Rgba c, const char* what) {
  char buffer[96];
  std::snprintf(
      buffer, sizeof buffer, "%s=\"#%02x%02x%02x\" %s-opacity=\"%.4f\"", what, c.r, c.g, c.b, what, c.a / 255.0);
  return buffer;
}

// Ellipses, single points, sharp polygons and rounded polygons each take their own form. The shape
// must be an Ellipse or a RoundedPolygon, as std::get throws for anything else.
std::string element(const Paint& paint) {
  const std::string fill = paintAttributes(paint.colour, "fill");
  if (const auto* e = std::get_if<Ellipse>(&paint.shape)) {
    // A band is the stroke along an ellipse half its width inside the outline.
    const double inset = e->band / 2;
    // With a radius of 50 and a band of 10 the inset is 5, so the stroke runs along radius 45 and
    // covers 40 to 50, ending exactly at the outline. Without a band the inset is 0 and the
    // ellipse is simply filled.
    const std::string look = e->band > 0 ? "fill=\"none\" " + paintAttributes(paint.colour, "stroke") +
                                               " stroke-width=\"" + number(e->band) + "\""
                                         : fill;
    return "<ellipse cx=\"" + number(e->centre.x) + "\" cy=\"" + number(e->centre.y) + "\" rx=\"" +
           number(e->radiusX - inset) + "\" ry=\"" + number(e->radiusY - inset) + "\" transform=\"rotate(" +
           number(e->angleDegrees) + " " + number(e->centre.x) + " " + number(e->centre.y) + ")\" " + look + "/>";
  }
  const auto& p = std::get<RoundedPolygon>(paint.shape);
  if (p.points.size() == 1)
    return "<circle cx=\"" + number(p.points[0].x) + "\" cy=\"" + number(p.points[0].y) + "\" r=\"" + number(p.radius) +
           "\" " + fill + "/>";
  std::string points;
  for (const Point& q : p.points) points += number(q.x) + "," + number(q.y) + " ";
  // With no radius there is no stroke to overlap the fill, so the paint's alpha can go straight on
  // the polygon and no group is needed.
  if (p.radius <= 0) return "<polygon points=\"" + points + "\" " + fill + "/>";
  // Stroke and fill of one element are one shape, so a translucent colour is not laid on twice.
  return "<g opacity=\"" + number(paint.colour.a / 255.0) + "\"><polygon points=\"" + points + "\" " +
         paintAttributes({paint.colour.r, paint.colour.g, paint.colour.b, 255}, "fill") + " " +
         paintAttributes({paint.colour.r, paint.colour.g, paint.colour.b, 255}, "stroke") +
         " stroke-linejoin=\"round\" stroke-linecap=\"round\" stroke-width=\"" + number(2 * p.radius) + "\"/></g>";
}

}  // namespace

std::string drawingSvg(const std::vector<Paint>& drawing, const Box& view) {
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + number(view.left) + " " +
                    number(view.top) + " " + number(view.right - view.left) + " " + number(view.bottom - view.top) +
                    "\">";
  for (const Paint& p : drawing) svg += element(p);
  return svg + "</svg>";
}

Image drawingImage(const std::vector<Paint>& drawing, const Box& view, int width, int height) {
  const SvgRegion region{view.left, view.top, view.right - view.left, view.bottom - view.top};
  return rasteriseSvg(drawingSvg(drawing, view), width, height, region);
}

PlacedImage renderDrawing(const std::vector<Paint>& drawing, int padding, double scale) {
  const Box box = bounds(drawing);
  const double left = std::floor(box.left * scale) - padding;
  const double top = std::floor(box.top * scale) - padding;
  const int width = static_cast<int>(std::ceil(box.right * scale) - left) + padding;
  const int height = static_cast<int>(std::ceil(box.bottom * scale) - top) + padding;
  // Dividing the whole-pixel edges by the scale gives a view that maps to the image at exactly
  // `scale` pixels per unit. Using the unrounded bounds here would stretch the drawing slightly.
  const Box view{left / scale, top / scale, (left + width) / scale, (top + height) / scale};
  return {drawingImage(drawing, view, width, height), {(left + width / 2.0) / scale, (top + height / 2.0) / scale}};
}

}  // namespace assetgen
