#pragma once
// The colouring controller. Every frame the brush follows the pointer at depth −5; a press on a
// swatch loads the brush with the swatch's colour and shows it on the brush tip, and a press on a
// picture part paints the part in the brush's colour and plays the fill sound. With a celebration
// set, the page is finished once every part has been painted: the Celebration's win, once;
// painting goes on after it. pickAudioClip, when set, plays as a swatch loads the brush. A brush
// with a reach turns over near the screen's edges so its pictures stay on it.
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

  void onStart() override;
  void onFrame() override;
  static TypeInfo describe();

 private:
  void rayCast2D();
  void keepOnScreen(Brush& shown);
  void loadBrush(Brush& loaded, Object& swatch);
  void paint(const Brush& loaded, Object& part);
  std::size_t parts_ = 0;            // the page's parts when it started
  std::set<std::uint32_t> painted_;  // the slots of those painted so far
};

}  // namespace playtree::activities
