/*
 * Lets overlays draw boxes, triangles and full-screen fills without knowing SDL, by passing each
 * call to a renderer.
 */
#pragma once
// The overlays' canvas over an SDL renderer.
#include "engine/runtime/overlay.h"

struct SDL_Renderer;

namespace playtree {

class SdlOverlayCanvas final : public OverlayCanvas {
 public:
  explicit SdlOverlayCanvas(SDL_Renderer* renderer) : renderer_(renderer) {}
  void fillScreen(Color colour) override;
  void fillBoxes(std::span<const Box> boxes, Color colour) override;
  void fillTriangles(std::span<const Point> corners, Color colour) override;

 private:
  // Borrowed: it must outlive the canvas.
  SDL_Renderer* renderer_;
};

}  // namespace playtree
