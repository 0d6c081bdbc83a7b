/*
 * Runs an activity in which source pieces are brought to the destinations that share their id, by
 * dragging or by tapping the piece and then the place. onFrame() drives it: it checks for the win,
 * advances a glide, then passes the pointer on. The pressed piece is held in currentMatchingItem,
 * one chosen by a tap in chosenItem, and one on its way in glide_. Both ways end in snap(), which
 * sets the connected flags that checkMatchDone() reads. A piece's FollowTarget takes it home, so
 * it is switched off while this class moves the piece.
 */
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
  // Checked before this frame's input, so the last snap is noticed on the following frame; after
  // that the early return above ends all handling.
  checkMatchDone();
  if (matchDone) celebrate();
  glide();
  const InputState& in = world().input();
  if (in.pointerDown) {
    // A press that settles a chosen piece is used up here and must not also pick something up.
    if (!tapWhileChosen(in.pointer)) rayCast2D(in.pointer);
  } else if (in.pointerUp) release();
  if (startDraging) drag();
}

// Starts from true and lets a single unconnected record clear it, so with no active record the
// answer is true. Destinations hidden by snap() are not visited, but they were marked connected
// first.
void MatchingController::checkMatchDone() {
  matchDone = true;
  world().forEachActive<MatchingItem>([this](MatchingItem& record) {
    if (!record.connected) matchDone = false;
  });
}

void MatchingController::celebrate() {
  // A shared celebration takes over the whole win; the clip and animator below serve scenes
  // without one.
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
    // A piece let go 0.2 units from home was tapped and becomes the chosen one; at 0.3 it was
    // dragged and takes the branch below.
    if (startDraging && tapToPlace && !awayFromHome(*piece)) {
      chosenItem = piece->self();  // only tapped: it stays lifted until a tap says where it goes
    } else if (startDraging) {
      lift_.putDown(*piece, dragOrder, dragScale);
      // The miss clip is kept for pieces really carried off; one put down beside its home stays
      // quiet.
      if (!record->missAudioClip.empty() && awayFromHome(*piece)) playClip(audioSource, record->missAudioClip);
    }
    setCollider(*piece, true);
    // Switched on for a chosen piece as well, so it settles exactly on its home while it waits,
    // still lifted.
    if (auto* follower = piece->get<FollowTarget>()) follower->isRunning = true;
  }
  // Reset on every release, whatever was pressed: pickUp() refuses to work while clickedOnDest is
  // still set.
  startDraging = false;
  clickedOnDest = false;
  currentMatchingItem = {};
}

void MatchingController::drag() {
  auto w = world().worldPointUnder(world().input().pointer, kClickDepth);
  if (!w) return;
  clickPoint = *w;
  // Keeps the grabbed spot under the pointer: a piece at x = 2 pressed at 2.3 has an offset of
  // 0.3, so a pointer at 5.3 puts it at 5.
  if (Object* piece = currentMatchingItem.get()) piece->setWorldPosition(clickPoint - offset);
  // With startDraging set this leads to dropTest(), so a piece snaps as soon as the pointer
  // crosses its place, without waiting for the release.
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
  // After a snap the pointer may still be down; nothing new is picked up until release() clears
  // the flag.
  if (clickedOnDest) return;
  // Made current before the checks: the release then knows a destination or placed piece was pressed.
  currentMatchingItem = hit.self();
  auto* record = hit.get<MatchingItem>();
  if (!record) {
    warnIncomplete(*this, "\"" + hit.name + "\" is tagged MatchingItem but has no MatchingItem");
    return;
  }
  // Placed pieces, destinations and the piece now gliding to its place cannot be grabbed.
  if (record->connected || record->itemType != ItemType::SOURCE || glide_.piece() == hit.self()) return;
  // Left running, the follower would pull the piece home against the pointer on every frame.
  if (auto* follower = hit.get<FollowTarget>()) follower->isRunning = false;
  else warnIncomplete(*this, "piece \"" + hit.name + "\" has no FollowTarget; it will not glide home");
  // Where colliders are toggled, the held piece's is off so that the point query can find the
  // place beneath it.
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
  // A place with another id, or another piece, changes nothing: the drag simply goes on.
  if (pieceRecord->id != place->id || place->itemType != ItemType::DESTINATION) return;
  // Both flags change before the release arrives, so release() neither puts the piece down again
  // nor sends it home.
  startDraging = false;
  clickedOnDest = true;
  // The lift is undone before snap() gives the piece its final scale, which would otherwise be
  // changed afterwards.
  lift_.putDown(*piece, dragOrder, dragScale);
  snap(*piece, hit);
}

void MatchingController::snap(Object& piece, Object& place) {
  auto* pieceRecord = piece.get<MatchingItem>();
  auto* placeRecord = place.get<MatchingItem>();
  if (!pieceRecord || !placeRecord) return;
  placeRecord->connected = true;
  pieceRecord->connected = true;
  piece.setWorldPosition(place.worldPosition());
  piece.setLocalScale(place.localScale());
  // From now on the piece stands where its place stands, on either shape of screen.
  if (auto* layout = piece.get<PortraitLayout>()) layout->adopt(place.self());
  // Only the piece stays visible, and from here on its own record alone stands for the pair in
  // checkMatchDone().
  place.setActive(false);
  playClip(audioSource, pieceRecord->dropAudioClip);
}

// A press while a tap has chosen a piece: on its place it glides there, on another place it goes
// home with the miss clip, on nothing it is put down. A press on a piece is left to the pick-up
// (false), which then chooses or drags that one.
bool MatchingController::tapWhileChosen(Vec2 screen) {
  Object* piece = chosenItem.get();
  if (!tapToPlace || !piece) return false;
  auto w = world().worldPointUnder(screen, 0);
  Object* hit = w ? world().pointQuery({w->x, w->y}).get() : nullptr;
  auto* target = hit && hit->tag == kMatchingTag ? hit->get<MatchingItem>() : nullptr;
  if (target && target->itemType == ItemType::SOURCE) {
    // The old choice is put down before pickUp() lifts the newly pressed piece, because both use
    // the one lift_.
    putChosenDown();
    return false;
  }
  auto* record = piece->get<MatchingItem>();
  if (target && !target->connected && record && target->id == record->id) {
    putChosenDown();
    // The follower release() left running would work against the glide, so it stops first.
    if (auto* follower = piece->get<FollowTarget>()) follower->isRunning = false;
    setCollider(*piece, false);
    glide_.start(*piece, *hit);
  } else if (target) {
    // Reached for a place with another id and also for one already connected.
    sendHome(*piece);
  } else {
    putChosenDown();
  }
  return true;
}

void MatchingController::putChosenDown() {
  if (Object* piece = chosenItem.get()) lift_.putDown(*piece, dragOrder, dragScale);
  chosenItem = {};
}

void MatchingController::sendHome(Object& piece) {
  putChosenDown();
  if (auto* follower = piece.get<FollowTarget>()) follower->isRunning = true;
  if (auto* record = piece.get<MatchingItem>(); record && !record->missAudioClip.empty())
    playClip(audioSource, record->missAudioClip);
}

void MatchingController::glide() {
  if (!glide_.running() || !glide_.step(world().time().delta())) return;
  // Both are taken before stop() ends the glide they belong to; if either object has since been
  // destroyed, there is no snap.
  Object* piece = glide_.piece().get();
  Object* place = glide_.place().get();
  glide_.stop();
  if (piece && place) snap(*piece, *place);
}

void MatchingController::setCollider(Object& piece, bool enabled) const {
  if (!togglesCollider_) return;
  if (auto* collider = piece.get<Collider2D>()) collider->enabled = enabled;
}

bool MatchingController::awayFromHome(const Object& piece) const {
  const auto* follower = piece.get<FollowTarget>();
  const Object* home = follower && !follower->traget.empty() ? follower->traget.front().get() : nullptr;
  // A piece without a home counts as away, so letting it go is a drag and not a tap. At exactly
  // 0.25 units it is still at home.
  return !home || distance(piece.worldPosition(), home->worldPosition()) > kHomeReach;
}

template <class Variant>
TypeInfo MatchingController::describeAs(std::string typeName) {
  // The fields live in this base; the builder wants them as members of the registered class.
  auto own = [](auto MatchingController::*member) {
    using Member = std::remove_reference_t<decltype(std::declval<Variant&>().*member)>;
    // A pointer to a base's member converts to one of the derived class, which lets both
    // registered types share this one field list.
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
      .field("tapToPlace", own(&MatchingController::tapToPlace))
      .field("chosenItem", own(&MatchingController::chosenItem))
      .build();
}

TypeInfo DragDropMatchingItem::describe() { return describeAs<DragDropMatchingItem>("DragDropMatchingItem"); }

TypeInfo DragDropMatchingItem1::describe() { return describeAs<DragDropMatchingItem1>("DragDropMatchingItem1"); }

}  // namespace playtree::activities
