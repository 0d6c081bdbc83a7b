/*
 * Moves one piece toward a place a little per call: start notes where the piece is, and step works
 * from that note and the place's present position and scale, so a place that moves is still
 * reached.
 */
#include "activities/piece_glide.h"

#include <algorithm>

#include "engine/objects/object.h"

namespace playtree::activities {
namespace {

constexpr float kGlideSeconds = 0.3f;

Vec3 between(Vec3 a, Vec3 b, float t) { return a + (b - a) * Vec3{t, t, t}; }

}  // namespace

void PieceGlide::start(Object& piece, Object& place) {
  piece_ = piece.self();
  place_ = place.self();
  fromPosition_ = piece.worldPosition();
  fromScale_ = piece.localScale();
  elapsed_ = 0;
}

bool PieceGlide::step(float seconds) {
  Object* piece = piece_.get();
  Object* place = place_.get();
  if (!piece || !place) {
    stop();
    return false;
  }
  elapsed_ += seconds;
  const float t = std::min(1.0f, elapsed_ / kGlideSeconds);
  // Halfway through the time, t is 0.5 and eased is 0.75.
  const float eased = t * (2 - t);  // slowing as it arrives
  piece->setWorldPosition(between(fromPosition_, place->worldPosition(), eased));
  piece->setLocalScale(between(fromScale_, place->localScale(), eased));
  // Arrival leaves both references set, so running() stays true until stop() is called.
  return t >= 1;
}

}  // namespace playtree::activities
