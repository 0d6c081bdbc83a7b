/*
 * Holds two full sets of placement values, landscape and portrait, and swaps the object between
 * them when the screen changes shape. onCreate() records both sets, followShape() notices a change
 * through inPortrait_, and put() writes the new values. Since put() compares the object with the
 * set being left, inPortrait_ must always name the set last applied.
 */
#include "engine/components/portrait_layout.h"

#include <cmath>

#include "engine/components/sprite_renderer.h"
#include "engine/runtime/world.h"

namespace playtree {

namespace {

constexpr float kSame = 1e-4f;  // what play has not moved is where the layout put it, to rounding

bool same(Vec3 a, Vec3 b) {
  return std::abs(a.x - b.x) < kSame && std::abs(a.y - b.y) < kSame && std::abs(a.z - b.z) < kSame;
}
bool same(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < kSame && std::abs(a.y - b.y) < kSame; }

SpriteRenderer* slicedSprite(Object& object) {
  auto* sprite = object.get<SpriteRenderer>();
  return sprite && sprite->drawMode == SpriteRenderer::DrawMode::Sliced ? sprite : nullptr;
}

}  // namespace

bool portraitScreen(int width, int height) { return height > width; }

PortraitLayout::Shape PortraitLayout::current() const {
  Object& o = object();
  const SpriteRenderer* sliced = slicedSprite(o);
  // An object without a sliced sprite reports a zero size, and put() then leaves its sprite alone.
  return {o.localPosition(), o.localScale(), sliced ? sliced->size : Vec2{}, o.referenceSize};
}

void PortraitLayout::onCreate() {
  landscape_ = current();
  // Position has no "keep the scene's" value as the others do: a zero position puts the object at
  // its parent's origin in portrait.
  portrait_ = {position,
               scale.x == 0 && scale.y == 0 && scale.z == 0 ? landscape_.scale : scale,
               spriteSize.x == 0 && spriteSize.y == 0 ? landscape_.spriteSize : spriteSize,
               referenceSize.x == 0 && referenceSize.y == 0 ? landscape_.referenceSize : referenceSize};
  // inPortrait_ starts false, so a landscape screen changes nothing here and a portrait one moves
  // the object at once.
  followShape();
}

void PortraitLayout::followShape() {
  const bool portrait = portraitScreen(world().screenWidth(), world().screenHeight());
  if (portrait == inPortrait_) return;
  inPortrait_ = portrait;
  portrait ? put(landscape_, portrait_) : put(portrait_, landscape_);
}

// Each of position, scale and size moves only if it is still what the layout gave it.
void PortraitLayout::put(const Shape& from, const Shape& to) {
  Object& o = object();
  // One snapshot taken before any write, so each value is judged by where it stood on entry.
  const Shape now = current();
  if (same(now.position, from.position)) o.setLocalPosition(to.position);
  if (same(now.scale, from.scale)) o.setLocalScale(to.scale);
  if (SpriteRenderer* sliced = slicedSprite(o); sliced && same(now.spriteSize, from.spriteSize))
    sliced->size = to.spriteSize;
  if (same(now.referenceSize, from.referenceSize)) o.referenceSize = to.referenceSize;
}

// Only the records are copied; the object does not move until the next change of shape. Taking
// inPortrait_ along keeps it in step with the copied sets. A null reference or an object without a
// layout changes nothing.
void PortraitLayout::adopt(ObjectRef other) {
  Object* o = other.get();
  const PortraitLayout* theirs = o ? o->get<PortraitLayout>() : nullptr;
  if (!theirs) return;
  landscape_ = theirs->landscape_;
  portrait_ = theirs->portrait_;
  inPortrait_ = theirs->inPortrait_;
}

void PortraitLayout::mirrorX() {
  // position is turned for a call before onCreate(), which copies it into portrait_; the two
  // recorded places are turned for a call after it. The object itself stays where it is.
  for (Vec3* place : {&position, &landscape_.position, &portrait_.position}) place->x = -place->x;
}

TypeInfo PortraitLayout::describe() {
  return TypeBuilder<PortraitLayout>("PortraitLayout")
      .field("position", &PortraitLayout::position)
      .field("scale", &PortraitLayout::scale)
      .field("spriteSize", &PortraitLayout::spriteSize)
      .field("referenceSize", &PortraitLayout::referenceSize)
      .operation("followShape", &PortraitLayout::followShape)
      .operation("adopt", &PortraitLayout::adopt)
      .build();
}

}  // namespace playtree
