#pragma once
// The duck level: six loose parts, each dragged onto its black silhouette. The scene binds each
// part's drag and end-of-drag pointer events to that part's pair of operations (DragGlava and
// DropGlava for the head, and so on). A drag puts the part's reference point under the pointer, in
// screen pixels, so the duck lives on a screen-space layer. A drop closer than 50 pixels snaps
// the part onto its silhouette with a random success sound; any other drop sends it back to its
// start with the miss sound. With a celebration set, the sixth part in place is the Celebration's
// win. With pickAudioClip set a part plays it as its drag begins; with dragOrder or dragScale set
// it is lifted above the others while dragged (see PieceLift).
#include <cstdint>
#include <optional>
#include <vector>

#include "activities/celebration.h"
#include "activities/piece_lift.h"
#include "engine/components/audio_player.h"
#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

namespace playtree::activities {

class Manager : public Component {
 public:
  enum class Part : std::int32_t { Head, Beak, Body, Tail, FirstLeg, SecondLeg };

  ObjectRef glava, chovka, tqlo, opaska, krak, krak2;
  ObjectRef glavablack, chovkablack, tqloblack, opaskablack, krakblack, krak2black;
  Vec2 glavaInitialPos, chovkaInitialPos, tqloInitialPos, opaskaInitialPos, krakInitialPos, krak2InitialPos;
  ComponentRef<AudioPlayer> source;  // no fallback: unset is silence
  std::vector<AssetPath> correct;    // one, at random, per successful drop
  AssetPath incorrect;
  bool glavaCorrect = false, chovkaCorrect = false, tqloCorrect = false, opaskaCorrect = false, krakCorrect = false,
       krak2Correct = false;
  ObjectRef LevelManager;  // held for the scene; nothing reads it
  ObjectRef DUCK;
  ComponentRef<Celebration> celebration;
  AssetPath pickAudioClip;
  std::int32_t dragOrder = 0;
  float dragScale = 1;

  void onStart() override;
  void drag(Part part);
  void drop(Part part);
  static TypeInfo describe();

 private:
  bool allPlaced() const;
  void putDown();

  std::optional<Part> lifted_;  // the part being dragged, from its first move to its drop
  PieceLift lift_;
};

}  // namespace playtree::activities
