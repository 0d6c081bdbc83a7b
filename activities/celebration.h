#pragma once
// The reward every activity gives a finished level, the same in all four: once, the win sound
// (over whatever plays, so the last drop is heard out), the prize's animation, a fade of the
// objects tagged fadeTag (pieces' backings, badges and numbers) so the finished picture is seen
// whole, the trace event "win" with the scene and the activity, and the win reported to the
// game's LevelWins. An activity whose scene names a Celebration calls celebrate() when its task
// is done; later calls do nothing.
//
// onWin is the hook for everything else a win sets going: its bindings are called in order,
// after the sound and the prize, each once (the bundled pack's burst of confetti, the glow behind
// the picture, the back control's pulse on a category's last level). Another reward joins by
// adding its own binding to the list; none is needed for the rest to work.
#include <string>

#include "engine/components/animation_controller.h"
#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

namespace playtree::activities {

class Celebration : public Component {
 public:
  static constexpr float kFadeSeconds = 0.6f;

  std::string activity;  // "puzzle", "sticker", "colouring" or "duck", as the trace names it
  AssetPath winSound;
  ComponentRef<AnimationController> prize;  // its "isRunning" is set
  Name fadeTag;                             // empty: nothing fades
  std::vector<Binding> onWin;
  bool celebrated = false;

  void onFrame() override;
  void celebrate();
  static TypeInfo describe();

 private:
  void fade(float share);
  std::vector<ObjectRef> fading_;
  float fadeLeft_ = 0;
};

}  // namespace playtree::activities
