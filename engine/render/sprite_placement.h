#pragma once
// Where an object and its sprite land on the screen, in pixels from the lower-left corner: what
// the renderer draws, and what checks of picture sizes measure.
#include <optional>

namespace playtree {

class Engine;
class Object;
class SpriteRenderer;

// The object's position on the screen and the screen pixels one of its units spans (a world unit
// under the main camera, a layer pixel in screen space); none without a camera to see it.
struct ScreenPoint {
  float x = 0, y = 0, unit = 1;
};
std::optional<ScreenPoint> screenPointAndUnitOf(const Engine& engine, const Object& object);

// A sprite's rectangle on the screen: its centre, and its size (negative where it is mirrored).
// A sliced sprite's border keeps its picture pixels' size times the object's scale: `border` is
// how many screen pixels one picture pixel of the border spans (0 for a simple sprite).
struct SpritePlacement {
  float x = 0, y = 0, w = 0, h = 0;
  float borderScale = 0;
};

// `sourceW` x `sourceH` is the size of the picture, or of its rectangle, in pixels.
std::optional<SpritePlacement> placeSprite(
    const Engine& engine, const Object& object, const SpriteRenderer& sprite, int sourceW, int sourceH);

}  // namespace playtree
