/*
 * Draws SVG text into straight-alpha images and measures which part of a document is drawn on.
 * Both rasteriseSvg and drawnRegion go through render, which parses the document, maps the wanted
 * region onto a cairo surface and has fromCairo convert the pixels. drawnRegion reverses render's
 * scale and centring to get from pixels back to document units, so the two calculations must stay
 * in step.
 */
#include "tools/assetgen/svg_raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace assetgen {

namespace {

// RsvgHandle is a GObject, so ownership ends by dropping a reference, not with delete.
struct HandleDeleter {
  void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleDeleter>;

Handle openSvg(const std::string& svg) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (!handle) {
    // The text is copied first because g_error_free releases the message it points to.
    const std::string message = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    throw std::runtime_error("SVG cannot be read: " + message);
  }
  return Handle(handle);
}

// cairo keeps premultiplied native-endian ARGB words.
Image fromCairo(cairo_surface_t* surface) {
  // Pending drawing has to reach the surface's memory before the pixels are read directly.
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  Image image(w, h);
  for (int y = 0; y < h; ++y) {
    // Rows are stepped by the stride in bytes, which may be more than w * 4.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = row[x];
      const int a = static_cast<int>(p >> 24);
      // Undoes the premultiplication, rounding to nearest: alpha 128 with a stored 64 gives (64 *
      // 255 + 64) / 128 = 128. Alpha 0 holds no colour and would divide by zero, so it yields 0.
      auto straight = [a](std::uint32_t c) {
        return static_cast<std::uint8_t>(a ? std::min(255u, (c * 255 + a / 2) / a) : 0);
      };
      image.at(x, y) = {
          straight((p >> 16) & 255), straight((p >> 8) & 255), straight(p & 255), static_cast<std::uint8_t>(a)};
    }
  }
  return image;
}

Image render(const std::string& svg, int width, int height, const SvgRegion& region) {
  // Rejecting empty sizes here also keeps the divisions for the scale away from zero.
  if (width <= 0 || height <= 0 || region.width <= 0 || region.height <= 0)
    throw std::runtime_error("SVG asked for an empty image");
  const Handle handle = openSvg(svg);
  const SvgRegion whole = documentRegion(svg);
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
  // The smaller ratio makes the whole region fit: 16 x 8 units on 256 x 256 pixels give min(16,
  // 32) = 16, leaving 64 pixels free above and below.
  const double scale = std::min(width / region.width, height / region.height);
  // The whole document's viewport, placed so that the region lands centred on the image.
  const RsvgRectangle viewport{(width - region.width * scale) / 2 - (region.x - whole.x) * scale,
                               (height - region.height * scale) / 2 - (region.y - whole.y) * scale,
                               whole.width * scale,
                               whole.height * scale};
  GError* error = nullptr;
  if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error)) {
    const std::string message = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    throw std::runtime_error("SVG cannot be drawn: " + message);
  }
  return fromCairo(surface.get());
}

}  // namespace

SvgRegion documentRegion(const std::string& svg) {
  const Handle handle = openSvg(svg);
  gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
  RsvgLength w{}, h{};
  RsvgRectangle viewBox{};
  rsvg_handle_get_intrinsic_dimensions(handle.get(), &hasWidth, &w, &hasHeight, &h, &hasViewBox, &viewBox);
  // The viewBox takes precedence because it defines the units regions are given in; a bare size
  // counts as a box starting at 0, 0.
  if (hasViewBox) return {viewBox.x, viewBox.y, viewBox.width, viewBox.height};
  if (hasWidth && hasHeight) return {0, 0, w.length, h.length};
  throw std::runtime_error("SVG has neither a viewBox nor a size");
}

Image rasteriseSvg(const std::string& svg, int width, int height, const SvgRegion& region) {
  Image image = render(svg, width, height, region);
  bleedEdgeColours(image);
  return image;
}

SvgRegion drawnRegion(const std::string& svg, const SvgRegion& region, int probe) {
  // render is called directly because measuring does not need the edge colours bled.
  const Image image = render(svg, probe, probe, region);
  const PixelBox box = opaqueBounds(image);
  if (box.empty()) throw std::runtime_error("SVG draws nothing");
  const double scale = std::min(probe / region.width, probe / region.height);
  // Document position of the image's left edge, which lies outside the region where centring left
  // a margin. For a 16 x 8 region at 0, 0 and a probe of 256, left is 0 and top is 0 - 64 / 16 =
  // -4.
  const double left = region.x - (probe - region.width * scale) / 2 / scale;
  const double top = region.y - (probe - region.height * scale) / 2 / scale;
  // One probe pixel either way covers what the probe's resolution may have missed.
  return {left + (box.minX - 1) / scale,
          top + (box.minY - 1) / scale,
          (box.width() + 2) / scale,
          (box.height() + 2) / scale};
}

}  // namespace assetgen
