#pragma once
// The screen rectangle a sprite is drawn over, in pixels from the lower-left corner, whichever
// way it is mirrored: for tests of what a picture covers.
#include <optional>

namespace playtree {
class Engine;
class Object;
}  // namespace playtree

namespace playtree::testing {

struct DrawnArea {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool covers(float x, float y) const { return left <= x && x <= right && bottom <= y && y <= top; }
  bool overlaps(const DrawnArea& o) const {
    return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
  }
  bool within(float width, float height) const { return left >= 0 && bottom >= 0 && right <= width && top <= height; }
};

// The object's SpriteRenderer, its picture (or the picture's rectangle) taken as w x h pixels;
// none without a sprite or a camera to see it.
std::optional<DrawnArea> drawnArea(const Engine& engine, const Object& object, int w, int h);
// The same, sized by the sprite's rectangle or else by its picture file's own pixels; none when
// the picture cannot be read.
std::optional<DrawnArea> drawnArea(const Engine& engine, const Object& object);

}  // namespace playtree::testing
