/*
 * Turns the pointer into a brush that picks up colours and paints parts. Each frame onFrame()
 * stores the pointer's world point in Postion, sends a press through rayCast2D(), and then moves
 * the brush there. rayCast2D() goes by the tag of the object hit: a swatch goes to loadBrush(), a
 * part to paint(), and the two meet in the brush's currentColor. paint() also gathers the painted
 * slots and compares their number with the count that onStart() took.
 */
#include "activities/filling_handler.h"

#include <string>

#include "activities/activity_support.h"
#include "engine/components/sprite_renderer.h"
#include "engine/runtime/world.h"

namespace playtree::activities {
namespace {

constexpr float kBrushDepth = -5;

}  // namespace

void FillingHandler::onStart() {
  // A player set in the scene wins; the camera's is looked up just when none was given.
  if (!audioSource) audioSource = cameraAudioPlayer(world());
  if (!audioSource.component())
    warnIncomplete(*this, "no audio player (audioSource or the main camera's); fills are silent");
  if (!brush.component()) warnIncomplete(*this, "brush is not set to an object with a Brush; taps paint nothing");
  // Counted once, so the number needed for the win does not follow parts tagged later.
  parts_ = world().findWithTag(kPartTag).size();
}

void FillingHandler::onFrame() {
  auto w = world().worldPointUnder(world().input().pointer, kBrushDepth);
  if (!w) {
    warnIncomplete(*this, "no main camera; the pointer reaches nothing");
    return;
  }
  Postion = *w;
  // Postion has to be fresh by now, since the query reads it. A press also works in the frame
  // before the brush has moved there.
  if (world().input().pointerDown) rayCast2D();
  if (Brush* shown = brush.component()) {
    shown->object().setWorldPosition(Postion);
    keepOnScreen(*shown);
  }
}

void FillingHandler::keepOnScreen(Brush& shown) {
  const World& e = world();
  // Both screen corners are taken at the brush's own depth, so the area is measured where the
  // brush stands. Without a camera there are no corners and the brush keeps its facing.
  const auto low = e.worldPointUnder({0, 0}, kBrushDepth);
  const auto high =
      e.worldPointUnder({static_cast<float>(e.screenWidth()), static_cast<float>(e.screenHeight())}, kBrushDepth);
  if (low && high) shown.turnToStayWithin({low->x, low->y}, {high->x, high->y});
}

void FillingHandler::rayCast2D() {
  // One object is returned per query; if it has neither tag, the press does nothing.
  Object* hit = world().pointQuery({Postion.x, Postion.y}).get();
  Brush* loaded = brush.component();
  if (!hit || !loaded) return;
  if (hit->tag == kSwatchTag) loadBrush(*loaded, *hit);
  else if (hit->tag == kPartTag) paint(*loaded, *hit);
}

void FillingHandler::loadBrush(Brush& loaded, Object& swatch) {
  auto* colour = swatch.get<BrushColor>();
  if (!colour) {
    warnIncomplete(*this, "swatch \"" + swatch.name + "\" is tagged BrushColor but has no BrushColor");
    return;
  }
  loaded.currentColor = colour->value;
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
  // A set, so repainting adds nothing: with three parts, painting the first twice and the second
  // once makes two, and the page is not finished.
  painted_.insert(part.self().slot());
  // Stays true for each repaint after the win; celebrate() ignores the repeats.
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
      .build();
}

}  // namespace playtree::activities
