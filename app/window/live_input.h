#pragma once
// What the player does in the window, turned into the engine's raw input a frame at a time. The
// first finger is the touch; further fingers only change the touch count. SDL's own mouse events
// made from touches are ignored, so a finger never counts twice. A press and its release that
// arrive within one frame are spread over two, so that no tap is lost; the frame in which the
// first finger's touch ends still counts that finger.
#include <SDL_events.h>

#include <deque>
#include <optional>
#include <set>

#include "engine/input/input_state.h"

namespace playtree::app {

class Screen;

class LiveInput {
 public:
  LiveInput();  // asks SDL not to turn mouse clicks into touches; call before SDL opens video
  // Takes one SDL event; events that are no input are left alone.
  void take(const SDL_Event& event, const Screen& screen);
  RawInput nextFrame();

 private:
  struct Event {
    enum class Kind { Touch, Touches, MouseMove, MouseDown, MouseUp, Escape };
    Kind kind;
    TouchPhase phase = TouchPhase::Stationary;
    Vec2 position;
    int count = 0;
  };
  void takeFinger(const SDL_TouchFingerEvent& finger, Uint32 type, const Screen& screen);
  static bool fold(RawInput& raw, const Event& event);

  std::deque<Event> queue_;
  std::set<SDL_FingerID> fingers_;
  std::optional<SDL_FingerID> first_;
};

}  // namespace playtree::app
