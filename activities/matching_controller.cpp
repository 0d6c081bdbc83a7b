#include "activities/matching_controller.h"

#include "activities/activity_support.h"
#include "activities/follow_target.h"
#include "activities/matching_item.h"
#include "engine/components/collider2d.h"
#include "engine/components/portrait_layout.h"
#include "engine/runtime/world.h"

namespace playtree::activities {
namespace {

const Name kMatchingTag{"MatchingItem"};
constexpr float kHomeReach = 0.25f;  // world units: a piece let go nearer its home was only tapped
constexpr float kClickDepth = 5;     // cancels out of every drag: only the offset's x and y move a piece

using ItemType = MatchingItem::ItemType;

}  // namespace

void MatchingController::onStart() {
  if (!audioSource) audioSource = cameraAudioPlayer(world());
  if (!audioSource.component())
    warnIncomplete(*this, "no audio player (audioSource or the main camera's); the activity is silent");
}

void MatchingController::onFrame() {
  if (matchDone) return;
  checkMatchDone();
  if (matchDone) celebrate();
  const InputState& in = world().input();
  if (in.pointerDown) rayCast2D(in.pointer);
  else if (in.pointerUp) release();
  if (startDraging) drag();
}

void MatchingController::checkMatchDone() {
  matchDone = true;
  world().forEachActive<MatchingItem>([this](MatchingItem& record) {
    if (!record.connected) matchDone = false;
  });
}

void MatchingController::celebrate() {
  if (Celebration* shared = celebration.component()) return shared->celebrate();
  if (AudioPlayer* player = audioSource.component()) player->stop();
  AnimationController* animator = youWinAnimator.component();
  if (!animator) return;
  playClip(audioSource, youWin);
  animator->setBool(kWinParameter, true);
}

void MatchingController::release() {
  Object* piece = currentMatchingItem.get();
  auto* record = piece ? piece->get<MatchingItem>() : nullptr;
  // A placed piece stays placed: it would otherwise glide off a destination that is already hidden.
  if (!clickedOnDest && record && record->itemType == ItemType::SOURCE && !record->connected) {
    if (startDraging) {
      lift_.putDown(*piece, dragOrder, dragScale);
      if (!record->missAudioClip.empty() && awayFromHome(*piece)) playClip(audioSource, record->missAudioClip);
    }
    setCollider(*piece, true);
    if (auto* follower = piece->get<FollowTarget>()) follower->isRunning = true;
  }
  startDraging = false;
  clickedOnDest = false;
  currentMatchingItem = {};
}

void MatchingController::drag() {
  auto w = world().worldPointUnder(world().input().pointer, kClickDepth);
  if (!w) return;
  clickPoint = *w;
  if (Object* piece = currentMatchingItem.get()) piece->setWorldPosition(clickPoint - offset);
  rayCast2D(world().input().pointer);
}

void MatchingController::rayCast2D(Vec2 screen) {
  auto w = world().worldPointUnder(screen, 0);
  if (!w) {
    warnIncomplete(*this, "no main camera; the pointer reaches nothing");
    return;
  }
  Object* hit = world().pointQuery({w->x, w->y}).get();
  if (!hit || hit->tag != kMatchingTag) return;
  if (!startDraging) pickUp(*hit);
  else dropTest(*hit);
}

void MatchingController::pickUp(Object& hit) {
  if (clickedOnDest) return;
  // Made current before the checks: the release then knows a destination or placed piece was pressed.
  currentMatchingItem = hit.self();
  auto* record = hit.get<MatchingItem>();
  if (!record) {
    warnIncomplete(*this, "\"" + hit.name + "\" is tagged MatchingItem but has no MatchingItem");
    return;
  }
  if (record->connected || record->itemType != ItemType::SOURCE) return;
  if (auto* follower = hit.get<FollowTarget>()) follower->isRunning = false;
  else warnIncomplete(*this, "piece \"" + hit.name + "\" has no FollowTarget; it will not glide home");
  setCollider(hit, false);
  startDraging = true;
  auto w = world().worldPointUnder(world().input().pointer, kClickDepth);
  clickPoint = *w;  // the query above found the main camera
  offset = clickPoint - hit.worldPosition();
  lift_.lift(hit, dragOrder, dragScale);
  playClip(audioSource, record->dragAudioClip);
}

void MatchingController::dropTest(Object& hit) {
  Object* piece = currentMatchingItem.get();
  auto* pieceRecord = piece ? piece->get<MatchingItem>() : nullptr;
  auto* place = hit.get<MatchingItem>();
  if (!pieceRecord || !place) return;
  if (pieceRecord->id != place->id || place->itemType != ItemType::DESTINATION) return;
  startDraging = false;
  clickedOnDest = true;
  lift_.putDown(*piece, dragOrder, dragScale);
  place->connected = true;
  pieceRecord->connected = true;
  piece->setWorldPosition(hit.worldPosition());
  piece->setLocalScale(hit.localScale());
  // From now on the piece stands where its place stands, on either shape of screen.
  if (auto* layout = piece->get<PortraitLayout>()) layout->adopt(hit.self());
  hit.setActive(false);
  playClip(audioSource, pieceRecord->dropAudioClip);
}

void MatchingController::setCollider(Object& piece, bool enabled) const {
  if (!togglesCollider_) return;
  if (auto* collider = piece.get<Collider2D>()) collider->enabled = enabled;
}

bool MatchingController::awayFromHome(const Object& piece) const {
  const auto* follower = piece.get<FollowTarget>();
  const Object* home = follower && !follower->traget.empty() ? follower->traget.front().get() : nullptr;
  return !home || distance(piece.worldPosition(), home->worldPosition()) > kHomeReach;
}

template <class Variant>
TypeInfo MatchingController::describeAs(std::string typeName) {
  // The fields live in this base; the builder wants them as members of the registered class.
  auto own = [](auto MatchingController::*member) {
    using Member = std::remove_reference_t<decltype(std::declval<Variant&>().*member)>;
    return static_cast<Member Variant::*>(member);
  };
  return TypeBuilder<Variant>(std::move(typeName))
      .field("startDraging", own(&MatchingController::startDraging))
      .field("clickedOnDest", own(&MatchingController::clickedOnDest))
      .field("currentMatchingItem", own(&MatchingController::currentMatchingItem))
      .field("matchDone", own(&MatchingController::matchDone))
      .field("clickPoint", own(&MatchingController::clickPoint))
      .field("offset", own(&MatchingController::offset))
      .field("youWin", own(&MatchingController::youWin))
      .field("audioSource", own(&MatchingController::audioSource), "AudioPlayer")
      .field("youWinAnimator", own(&MatchingController::youWinAnimator), "AnimationController")
      .field("celebration", own(&MatchingController::celebration), "Celebration")
      .field("dragOrder", own(&MatchingController::dragOrder))
      .field("dragScale", own(&MatchingController::dragScale))
      .build();
}

TypeInfo DragDropMatchingItem::describe() { return describeAs<DragDropMatchingItem>("DragDropMatchingItem"); }

TypeInfo DragDropMatchingItem1::describe() { return describeAs<DragDropMatchingItem1>("DragDropMatchingItem1"); }

}  // namespace playtree::activities
