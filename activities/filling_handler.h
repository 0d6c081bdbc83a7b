#pragma once
// The colouring controller. Every frame the brush follows the pointer at depth −5; a press on a
// swatch loads the brush with the swatch's colour and shows it on the brush tip, and a press on a
// picture part paints the part in the brush's colour and plays the fill sound. With a celebration
// set, the page is finished once every part has been painted: the Celebration's win, once;
// painting goes on after it. pickAudioClip, when set, plays as a swatch loads the brush. A brush
// with a reach turns over near the screen's edges so its pictures stay on it.
//
// Opt-in, each off by default: with `partReach` above 0, a press that finds no swatch and no part
// paints the part whose collider lies nearest within that many world units (a tap on the line
// between two parts colours the nearer one). With `pickedMark` set, that object stands on the
// swatch whose colour the brush holds (from the start, when one matches), and with `pickedScale`
// other than 1 that swatch is drawn that much larger, until another is picked. With `brushWaits`,
// the brush stays where the scene put it until the pointer first moves or presses.
#include <set>

#include "activities/celebration.h"
#include "activities/colouring.h"
#include "engine/components/audio_player.h"
#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

namespace playtree::activities {

// The tags of the swatches and of the picture's parts.
inline const Name kSwatchTag{"BrushColor"};
inline const Name kPartTag{"ImagePart"};

class FillingHandler : public Component {
 public:
  ComponentRef<AudioPlayer> audioSource;  // unset: the main camera's object's player, at start
  AssetPath fillAudioClip;
  ComponentRef<Brush> brush;
  Vec3 Postion;  // this frame's pointer world point at depth −5
  ComponentRef<Celebration> celebration;
  AssetPath pickAudioClip;
  float partReach = 0;    // world units; 0: a press beside every part paints nothing
  ObjectRef pickedMark;   // stands on the swatch the brush's colour came from
  float pickedScale = 1;  // of that swatch
  bool brushWaits = false;

  void onStart() override;
  void onFrame() override;
  static TypeInfo describe();

 private:
  void rayCast2D();
  void keepOnScreen(Brush& shown);
  void loadBrush(Brush& loaded, Object& swatch);
  void paint(const Brush& loaded, Object& part);
  Object* nearestPart(Vec2 at);
  void markPicked(Object* swatch);
  bool pointerCame_ = true;  // the brush follows the pointer
  Vec2 firstPointer_;
  ObjectRef picked_;
  Vec3 pickedOwnScale_;              // the picked swatch's scale before it was enlarged
  std::size_t parts_ = 0;            // the page's parts when it started
  std::set<std::uint32_t> painted_;  // the slots of those painted so far
};

}  // namespace playtree::activities
