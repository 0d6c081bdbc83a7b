#pragma once
// The drag-and-drop matching controller. Every frame it checks whether every matching record is
// connected, handles one pointer event, drags the picked piece with its grab offset and snaps it
// onto a destination with the same id as soon as the pointer comes over that destination; a piece
// let go elsewhere glides home through its follower. The win silences the audio player and, with
// an animator, plays the winning sound and sets the animator's "isRunning".
//
// With a celebration set, the win is that Celebration's instead (the same in every activity).
// With dragOrder or dragScale set, the dragged piece is lifted: drawn that many orders higher,
// that much larger, with its children tagged "DragShadow" shown, until it is let go. A piece let
// go away from its home plays its miss clip as it glides back.
//
// With tapToPlace set, a tap also places: a piece tapped (let go near its home) stays lifted as
// the chosen one; a tap on its place then glides it there and snaps it, a tap on another place
// sends it home with its miss clip, as a wrong drop does, and a tap on nothing puts it down.
// Dragging works as before. Off, every tap on a piece only picks it up and lets it go.
//
// DragDropMatchingItem switches the dragged piece's collider off while it is dragged, so the point
// query sees what lies under it, and a placed piece can never be picked up again.
// DragDropMatchingItem1 leaves every collider alone.
#include <string>

#include "activities/celebration.h"
#include "activities/piece_glide.h"
#include "activities/piece_lift.h"
#include "engine/components/animation_controller.h"
#include "engine/components/audio_player.h"
#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

namespace playtree::activities {

class MatchingController : public Component {
 public:
  bool startDraging = false;
  bool clickedOnDest = false;     // the dragged piece snapped during the current press
  ObjectRef currentMatchingItem;  // what the current press picked, piece or not
  bool matchDone = false;         // final: from the next frame on, input is ignored
  Vec3 clickPoint;                // the pointer's world point at depth 5
  Vec3 offset;                    // clickPoint minus the piece's position at pick-up
  AssetPath youWin;
  ComponentRef<AudioPlayer> audioSource;  // unset: the main camera's object's player, at start
  ComponentRef<AnimationController> youWinAnimator;
  ComponentRef<Celebration> celebration;
  std::int32_t dragOrder = 0;
  float dragScale = 1;
  bool tapToPlace = false;
  ObjectRef chosenItem;  // with tapToPlace: the piece a tap chose, waiting for a tap on its place

  void onStart() override;
  void onFrame() override;

 protected:
  explicit MatchingController(bool togglesCollider) : togglesCollider_(togglesCollider) {}
  template <class Variant>
  static TypeInfo describeAs(std::string typeName);

 private:
  void checkMatchDone();
  void celebrate();
  void release();
  void drag();
  void rayCast2D(Vec2 screen);
  void pickUp(Object& hit);
  void dropTest(Object& hit);
  void snap(Object& piece, Object& place);
  bool tapWhileChosen(Vec2 screen);
  void putChosenDown();
  void sendHome(Object& piece);
  void glide();
  void setCollider(Object& piece, bool enabled) const;
  bool awayFromHome(const Object& piece) const;

  const bool togglesCollider_;
  PieceLift lift_;
  PieceGlide glide_;
};

class DragDropMatchingItem final : public MatchingController {
 public:
  DragDropMatchingItem() : MatchingController(true) {}
  static TypeInfo describe();
};

class DragDropMatchingItem1 final : public MatchingController {
 public:
  DragDropMatchingItem1() : MatchingController(false) {}
  static TypeInfo describe();
};

}  // namespace playtree::activities
