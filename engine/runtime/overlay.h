#pragma once
// Something drawn over the game that takes the pointer while it is open (an advert card).
#include <cstdint>
#include <span>

#include "engine/core/math.h"

namespace playtree {

// What an overlay draws on: shapes of one colour each, in screen pixels from the top-left corner,
// blended over the frame. The renderer provides it, so an overlay needs no drawing library.
class OverlayCanvas {
 public:
  struct Box {
    float x, y, w, h;
  };
  struct Point {
    float x, y;
  };
  virtual ~OverlayCanvas() = default;
  virtual void fillScreen(Color colour) = 0;
  virtual void fillBoxes(std::span<const Box> boxes, Color colour) = 0;
  virtual void fillTriangles(std::span<const Point> corners, Color colour) = 0;  // three corners each
};

class Overlay {
 public:
  virtual ~Overlay() = default;
  virtual bool isOpen() const = 0;
  virtual void tap() = 0;  // the pointer was lifted while the overlay was open
  virtual void draw(OverlayCanvas& canvas, int width, int height) = 0;
  // Changes whenever what draw() shows changes while the overlay stays open (an animation), so
  // the window draws it again; the window draws nothing new while it stays the same.
  virtual std::uint64_t revision() const { return 0; }
};

}  // namespace playtree
