#pragma once
// Scripted input for the headless runner (and the window under test), one event a line:
//   <frame> touch began|moved|stationary|ended|canceled <x> <y>
//   <frame> touches <count>
//   <frame> mouse move|down|up <x> <y>
//   <frame> key escape
//   <frame> tap <object name>
// Frames count from 1; positions are pixels from the lower-left corner; '#' starts a comment.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input_state.h"

namespace playtree {

class Engine;

class InputScript {
 public:
  struct Event {
    enum class Kind { Touch, Touches, MouseMove, MouseDown, MouseUp, Escape, Tap, Release };
    Event() = default;
    explicit Event(Kind k) : kind(k) {}
    Kind kind = Kind::Touch;
    TouchPhase phase = TouchPhase::Stationary;
    Vec2 position;
    int count = 0;
    std::string objectName;
    bool touch = false;  // Release: of a touch rather than the mouse button
  };
  struct ParseError {
    int line;
    std::string message;
  };

  // Nullopt and `error` filled on the first bad line.
  static std::optional<InputScript> parse(const std::string& text, ParseError& error);
  static std::optional<InputScript> load(const std::string& file, ParseError& error);

  // This frame's raw input. Taps are resolved now, against the current scene; a tap's release
  // is queued for the next frame.
  RawInput eventsFor(long frame, Engine& engine);
  long lastFrame() const { return events_.empty() ? 0 : events_.rbegin()->first; }

 private:
  std::map<long, std::vector<Event>> events_;
};

}  // namespace playtree
