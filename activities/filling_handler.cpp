/*
 * Turns presses into loaded colours and painted parts. Each frame onFrame() finds the pointer's
 * world point, and on a press rayCast2D() asks what lies there and passes it to loadBrush() or
 * paint(), with nearestPart() as the second try. The brush's currentColor links the two:
 * loadBrush() writes it and paint() reads it. onStart() must run first, since it counts the parts
 * that painted_ is measured against before the celebration is called.
 */
#include "activities/filling_handler.h"

#include <cmath>
#include <string>

#include "activities/activity_support.h"
#include "engine/components/sprite_renderer.h"
#include "engine/runtime/world.h"

namespace playtree::activities {
namespace {

constexpr float kBrushDepth = -5;
// A press beside the parts looks this many rings out, each of this many points.
constexpr int kReachRings = 6;
constexpr int kRingPoints = 16;

// The swatch whose colour is `colour`, or none.
Object* swatchOf(World& world, const Color& colour) {
  for (const ObjectRef& ref : world.findWithTag(kSwatchTag)) {
    Object* swatch = ref.get();
    const auto* value = swatch ? swatch->get<BrushColor>() : nullptr;
    // With two swatches of one colour, the first the tag search returns is taken.
    if (value && value->value == colour) return swatch;
  }
  return nullptr;
}

}  // namespace

void FillingHandler::onStart() {
  if (!audioSource) audioSource = cameraAudioPlayer(world());
  if (!audioSource.component())
    warnIncomplete(*this, "no audio player (audioSource or the main camera's); fills are silent");
  if (!brush.component()) warnIncomplete(*this, "brush is not set to an object with a Brush; taps paint nothing");
  // Counted once: a part that gains the tag later does not raise the number needed to finish.
  parts_ = world().findWithTag(kPartTag).size();
  pointerCame_ = !brushWaits;
  // The pointer's resting place at the start, against which onFrame() detects the first movement.
  firstPointer_ = world().input().pointer;
  if (Brush* loaded = brush.component(); loaded && (pickedMark || pickedScale != 1))
    markPicked(swatchOf(world(), loaded->currentColor));
}

void FillingHandler::onFrame() {
  auto w = world().worldPointUnder(world().input().pointer, kBrushDepth);
  if (!w) {
    warnIncomplete(*this, "no main camera; the pointer reaches nothing");
    return;
  }
  Postion = *w;
  if (world().input().pointerDown) rayCast2D();
  const Vec2 pointer = world().input().pointer;
  // Once true this stays true, so a pointer that comes back to its first position does not stop
  // the brush.
  pointerCame_ =
      pointerCame_ || world().input().pointerDown || pointer.x != firstPointer_.x || pointer.y != firstPointer_.y;
  if (Brush* shown = brush.component(); shown && pointerCame_) {
    shown->object().setWorldPosition(Postion);
    keepOnScreen(*shown);
  }
}

void FillingHandler::keepOnScreen(Brush& shown) {
  const World& e = world();
  // Two opposite screen corners, both taken at the brush's own depth so that the limits lie in the
  // same plane as its position.
  const auto low = e.worldPointUnder({0, 0}, kBrushDepth);
  const auto high =
      e.worldPointUnder({static_cast<float>(e.screenWidth()), static_cast<float>(e.screenHeight())}, kBrushDepth);
  if (low && high) shown.turnToStayWithin({low->x, low->y}, {high->x, high->y});
}

void FillingHandler::rayCast2D() {
  Object* hit = world().pointQuery({Postion.x, Postion.y}).get();
  Brush* loaded = brush.component();
  // Without a brush a press does nothing; with one, a press on empty space may still reach a part
  // close by.
  if (!hit || !loaded) {
    if (Object* near = loaded ? nearestPart({Postion.x, Postion.y}) : nullptr) paint(*loaded, *near);
    return;
  }
  if (hit->tag == kSwatchTag) loadBrush(*loaded, *hit);
  else if (hit->tag == kPartTag) paint(*loaded, *hit);
  else if (Object* near = nearestPart({Postion.x, Postion.y})) paint(*loaded, *near);
}

// Probes rings of growing radius and returns the first part met, so a part on a smaller ring wins
// over one farther out. With partReach 0.6 the radii are 0.1, 0.2 and so on to 0.6, and a press
// that finds nothing costs 6 × 16 = 96 queries.
Object* FillingHandler::nearestPart(Vec2 at) {
  if (partReach <= 0) return nullptr;
  World& w = world();
  for (int ring = 1; ring <= kReachRings; ++ring) {
    const float r = partReach * static_cast<float>(ring) / kReachRings;
    for (int k = 0; k < kRingPoints; ++k) {
      const float angle = 2 * 3.14159265f * static_cast<float>(k) / kRingPoints;
      Object* hit = w.pointQuery({at.x + r * std::cos(angle), at.y + r * std::sin(angle)}).get();
      if (hit && hit->tag == kPartTag) return hit;
    }
  }
  return nullptr;
}

void FillingHandler::markPicked(Object* swatch) {
  if (Object* before = picked_.get(); before && before != swatch) before->setLocalScale(pickedOwnScale_);
  if (Object* mark = pickedMark.get()) {
    mark->setActive(swatch != nullptr);
    if (swatch) {
      const Vec3 at = swatch->worldPosition();
      // Only x and y follow the swatch; the mark keeps its own depth and with it its place in
      // front or behind.
      mark->setWorldPosition({at.x, at.y, mark->worldPosition().z});
    }
  }
  // Picking the same swatch again must stop here: at a scale of 1 and a pickedScale of 1.2, the
  // enlarged 1.2 would be saved as its own scale and drawn at 1.44.
  if (!swatch || swatch == picked_.get()) return;
  picked_ = swatch->self();
  pickedOwnScale_ = swatch->localScale();
  swatch->setLocalScale({pickedOwnScale_.x * pickedScale, pickedOwnScale_.y * pickedScale, pickedOwnScale_.z});
}

void FillingHandler::loadBrush(Brush& loaded, Object& swatch) {
  auto* colour = swatch.get<BrushColor>();
  if (!colour) {
    warnIncomplete(*this, "swatch \"" + swatch.name + "\" is tagged BrushColor but has no BrushColor");
    return;
  }
  loaded.currentColor = colour->value;
  // Both marking options off leaves the swatches' scales untouched.
  if (pickedMark || pickedScale != 1) markPicked(&swatch);
  // The colour is loaded even when the tip cannot show it: painting still works.
  Object* tip = loaded.object().firstChild().get();
  SpriteRenderer* tipSprite = tip ? tip->get<SpriteRenderer>() : nullptr;
  if (tipSprite) tipSprite->color = loaded.currentColor;
  else warnIncomplete(*this, "the brush \"" + loaded.object().name + "\" has no first child with a SpriteRenderer");
  if (!pickAudioClip.empty()) playClip(audioSource, pickAudioClip);
}

void FillingHandler::paint(const Brush& loaded, Object& part) {
  auto* sprite = part.get<SpriteRenderer>();
  if (!sprite) {
    warnIncomplete(*this, "part \"" + part.name + "\" is tagged ImagePart but has no SpriteRenderer");
    return;
  }
  sprite->color = loaded.currentColor;
  playClip(audioSource, fillAudioClip);
  // A set of slots, so repainting a part does not count twice: one part painted five times is
  // still one towards parts_.
  painted_.insert(part.self().slot());
  if (Celebration* shared = celebration.component(); shared && painted_.size() >= parts_) shared->celebrate();
}

TypeInfo FillingHandler::describe() {
  return TypeBuilder<FillingHandler>("FillingHandler")
      .field("audioSource", &FillingHandler::audioSource, "AudioPlayer")
      .field("fillAudioClip", &FillingHandler::fillAudioClip)
      .field("brush", &FillingHandler::brush, "Brush")
      .field("Postion", &FillingHandler::Postion)
      .field("celebration", &FillingHandler::celebration, "Celebration")
      .field("pickAudioClip", &FillingHandler::pickAudioClip)
      .field("partReach", &FillingHandler::partReach)
      .field("pickedMark", &FillingHandler::pickedMark)
      .field("pickedScale", &FillingHandler::pickedScale)
      .field("brushWaits", &FillingHandler::brushWaits)
      .build();
}

}  // namespace playtree::activities
