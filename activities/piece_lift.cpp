/*
 * Lifts a piece by adding a signed order offset over its whole subtree and scaling the root alone,
 * then undoes both. One saved scale serves both calls, so a lift needs its putDown, with the same
 * order and scale, before the next lift.
 */
#include "activities/piece_lift.h"

#include <string>

#include "engine/components/sprite_renderer.h"
#include "engine/components/text.h"
#include "engine/objects/object.h"

namespace playtree::activities {
namespace {

const Name kShadowTag{"DragShadow"};

// Visits the object before its children and skips references that resolve to nothing.
template <class F>
void forSubtree(Object& o, F&& visit) {
  visit(o);
  for (const ObjectRef& child : o.children())
    if (Object* c = child.get()) forSubtree(*c, visit);
}

void raise(Object& piece, std::int32_t by, bool shadowShown) {
  forSubtree(piece, [&](Object& o) {
    for (const auto& c : o.components()) {
      if (auto* sprite = dynamic_cast<SpriteRenderer*>(c.get())) sprite->order += by;
      else if (auto* text = dynamic_cast<Text*>(c.get())) text->order += by;
    }
    if (o.tag == kShadowTag) o.setActive(shadowShown);
  });
}

}  // namespace

void PieceLift::lift(Object& piece, std::int32_t order, float scale) {
  if (order == 0 && scale == 1) return;
  raise(piece, order, true);
  // Saved before scaling: a piece at (2, 2, 1) lifted by 1.5 becomes (3, 3, 1) and returns to
  // exactly (2, 2, 1).
  restScale_ = piece.localScale();
  piece.setLocalScale(restScale_ * Vec3{scale, scale, 1});
}

void PieceLift::putDown(Object& piece, std::int32_t order, float scale) {
  if (order == 0 && scale == 1) return;
  raise(piece, -order, false);
  piece.setLocalScale(restScale_);
}

}  // namespace playtree::activities
