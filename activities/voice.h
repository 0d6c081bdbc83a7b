#pragma once
// The game's one voice: it says the pictures' names, one at a time and in turn, never over itself,
// and goes on through scene loads (its object survives them). A name asked for while another is
// said waits for it; the same name asked again while it waits or is said is not said twice. Each
// name said plays through the voice object's AudioPlayer, whose level the grown-ups' voice switch
// and volume set, and adds the trace event "say"; with the voice off nothing is said or traced.
#include <deque>
#include <string>

#include "engine/components/audio_player.h"
#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

namespace playtree::activities {

struct SpokenWord {
  std::string object;    // the object named, as the trace gives it
  std::string word;      // as shown
  std::string language;  // the edition's code: en, de, ar, zh, fr, es, it, ja, pt, ru
  AssetPath clip;
  float seconds = 0;  // the clip's length: the next name waits that long
  friend bool operator==(const SpokenWord&, const SpokenWord&) = default;
};

class Voice : public Component {
 public:
  // The engine's voice, made (and kept across loads) on first use.
  static Voice& of(World& world);

  void say(const SpokenWord& word);
  void onFrame() override;
  static TypeInfo describe();

 private:
  void start(const SpokenWord& word);

  std::deque<SpokenWord> waiting_;
  SpokenWord current_;
  double busyUntil_ = -1;  // in the frame clock's seconds
};

}  // namespace playtree::activities
