#pragma once
// PortraitLayout: where its object stands on a screen taller than wide. The scene's own position,
// scale, sliced size and layer reference size are the landscape ones; at creation, and at once whenever the screen
// turns (Engine::setScreenSize), the object takes those of the screen's shape. What play has moved since the layout
// last put it (a dragged piece, one lifted) keeps its own value there, and the component that moves it carries on
// toward the moved targets.
#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

namespace playtree {

class PortraitLayout : public Component {
 public:
  Vec3 position;       // local position in portrait
  Vec3 scale;          // local scale in portrait; [0, 0, 0] keeps the scene's
  Vec2 spriteSize;     // a sliced SpriteRenderer's size in portrait; [0, 0] keeps the scene's
  Vec2 referenceSize;  // a screen-space layer's reference size in portrait; [0, 0] keeps the scene's

  void onCreate() override;
  // Lays the object out for the screen's current shape if that differs from the last one.
  void followShape();
  // Takes `other`'s layout, both shapes, as its own (a piece snapped onto its place).
  void adopt(ObjectRef other);
  // Turns the places it holds for both shapes from x to -x, as RightToLeftMirror turns the object's
  // own place (a panel laid out from the right); before or after creation alike.
  void mirrorX();
  // The local position the layout gives on the screen's current shape.
  Vec3 laidPosition() const { return inPortrait_ ? portrait_.position : landscape_.position; }
  static TypeInfo describe();

 private:
  struct Shape {
    Vec3 position, scale;
    Vec2 spriteSize;
    Vec2 referenceSize;
  };
  Shape current() const;
  void put(const Shape& from, const Shape& to);

  Shape landscape_, portrait_;
  bool inPortrait_ = false;
};

// True when the screen is taller than wide: the shape PortraitLayout and the camera's portrait
// framing answer to.
bool portraitScreen(int width, int height);

}  // namespace playtree
