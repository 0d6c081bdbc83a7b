/*
 * Turns a text script into events filed by frame, then replays them as raw input. parse splits the
 * text, parseLine checks one line and fills one event, and events of the same frame keep their
 * file order. eventsFor folds a frame's events into a single RawInput, so a later event may
 * overwrite what an earlier one set. A tap also adds its release to the stored events, so
 * replaying changes the script: ask for each frame once, in rising order.
 */
#include "engine/input/input_script.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <utility>

#include "engine/core/number_text.h"
#include "engine/runtime/engine.h"

namespace playtree {
namespace {

constexpr std::array<std::pair<std::string_view, TouchPhase>, 5> kPhases{{
    {"began", TouchPhase::Began},
    {"moved", TouchPhase::Moved},
    {"stationary", TouchPhase::Stationary},
    {"ended", TouchPhase::Ended},
    {"canceled", TouchPhase::Canceled},
}};

// Frames and pixels a script may name: enough for any run, far from where arithmetic overflows.
constexpr long kMaxFrame = 1'000'000'000;
constexpr float kMaxPixel = 1'000'000;
// Spells out kMaxPixel as text, so the two must change together.
constexpr const char* kPixelRange = ", pixels from 0 to 1000000";

bool coordinate(const std::string& word, float& out) {
  // Both ends are included: 0 and 1000000 pass, -1 and 1000001 do not.
  return readNumber(word, out) && std::isfinite(out) && out >= 0 && out <= kMaxPixel;
}

bool point(std::istringstream& in, Vec2& out) {
  std::string x, y, extra;
  // A third word fails the line, so "10 20 30" is not taken as 10, 20.
  if (!(in >> x >> y) || (in >> extra)) return false;
  return coordinate(x, out.x) && coordinate(y, out.y);
}

using Event = InputScript::Event;

// One line to an event; an empty text on success, else what is wrong.
std::string parseLine(const std::string& line, long& frame, Event& event) {
  std::istringstream in(line);
  std::string frameWord, verb;
  in >> frameWord >> verb;
  if (!readNumber(frameWord, frame) || frame < 1 || frame > kMaxFrame)
    return "expected a frame number from 1 to " + std::to_string(kMaxFrame) + ", got \"" + frameWord + "\"";
  std::string word;
  if (verb == "touch") {
    in >> word;
    for (auto& [name, phase] : kPhases)
      if (name == word) {
        event = Event(Event::Kind::Touch);
        event.phase = phase;
        event.touch = true;
        return point(in, event.position) ? "" : "expected: touch " + word + " <x> <y>" + kPixelRange;
      }
    return "unknown touch phase \"" + word + "\" (began, moved, stationary, ended, canceled)";
  }
  if (verb == "touches") {
    event = Event(Event::Kind::Touches);
    std::string extra;
    // A negative count must not get through, since -1 in RawInput means unchanged.
    if (!(in >> word) || (in >> extra) || !readNumber(word, event.count) || event.count < 0)
      return "expected: touches <count>";
    return {};
  }
  if (verb == "mouse") {
    in >> word;
    if (word == "move") event = Event(Event::Kind::MouseMove);
    else if (word == "down") event = Event(Event::Kind::MouseDown);
    else if (word == "up") event = Event(Event::Kind::MouseUp);
    else return "unknown mouse action \"" + word + "\" (move, down, up)";
    return point(in, event.position) ? "" : "expected: mouse " + word + " <x> <y>" + kPixelRange;
  }
  if (verb == "key") {
    std::string extra;
    if (!(in >> word) || word != "escape" || (in >> extra)) return "expected: key escape";
    event = Event(Event::Kind::Escape);
    return {};
  }
  if (verb == "tap") {
    std::string rest;
    // Takes the rest of the line, so a name may hold spaces: "7 tap Play Button" gives "Play
    // Button". The trimming below also drops the '\r' that getline leaves on lines ending in CRLF.
    std::getline(in >> std::ws, rest);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) rest.pop_back();
    if (rest.empty()) return "expected: tap <object name>";
    event = Event(Event::Kind::Tap);
    event.objectName = rest;
    return {};
  }
  return "unknown event \"" + verb + "\" (touch, touches, mouse, key, tap)";
}

}  // namespace

std::optional<InputScript> InputScript::parse(const std::string& text, ParseError& error) {
  InputScript script;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // Cut before parsing, so an object name containing '#' ends there too. Skipped lines still
    // count towards the number reported in an error.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    long frame = 0;
    Event event;
    if (std::string message = parseLine(line, frame, event); !message.empty()) {
      error = {number, message};
      return std::nullopt;
    }
    // The map sorts by frame, so script lines need not be in frame order.
    script.events_[frame].push_back(std::move(event));
  }
  return script;
}

std::optional<InputScript> InputScript::load(const std::string& file, ParseError& error) {
  std::error_code ec;
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  // A folder opens as a file here; reading it is what fails.
  if (in && !std::filesystem::is_directory(file, ec)) text << in.rdbuf();
  if (!in || in.bad() || std::filesystem::is_directory(file, ec)) {
    error = {0, "cannot read the input script \"" + file + "\""};
    return std::nullopt;
  }
  return parse(text.str(), error);
}

RawInput InputScript::eventsFor(long frame, Engine& engine) {
  RawInput raw;
  auto found = events_.find(frame);
  if (found == events_.end()) return raw;
  for (const Event& e : found->second) {
    switch (e.kind) {
      case Event::Kind::Touch:
        raw.touchEvent = true;
        raw.touchPhase = e.phase;
        raw.touchPosition = e.position;
        break;
      case Event::Kind::Touches:
        raw.touchCount = e.count;
        break;
      case Event::Kind::MouseMove:
      case Event::Kind::MouseDown:
      case Event::Kind::MouseUp:
        raw.mouseMoved = true;
        raw.mousePosition = e.position;
        // Or-ed so that a down at 10,10 and an up at 20,20 in one frame both survive; the position
        // is the last one, 20,20.
        raw.mouseDown |= e.kind == Event::Kind::MouseDown;
        raw.mouseUp |= e.kind == Event::Kind::MouseUp;
        break;
      case Event::Kind::Escape:
        raw.escape = true;
        break;
      // No script line yields this kind; the Tap case below queues it.
      case Event::Kind::Release:
        if (e.touch) {
          raw.touchEvent = true;
          raw.touchPhase = TouchPhase::Ended;
          raw.touchPosition = e.position;
        } else {
          raw.mouseMoved = raw.mouseUp = true;
          raw.mousePosition = e.position;
        }
        break;
      case Event::Kind::Tap: {
        Object* target = nullptr;
        engine.forEachInSceneOrder([&](Object& o) {
          // The first active match in scene order wins.
          if (!target && o.name == e.objectName && o.activeInHierarchy()) target = &o;
        });
        std::optional<Vec2> at = target ? engine.screenPointOf(*target) : std::nullopt;
        // A missing object and one without a screen point end alike: nothing is pressed or queued,
        // and the frame's other events still apply.
        if (!at) {
          engine.log().error("tap: no active object named \"" + e.objectName + "\" on the screen");
          break;
        }
        bool touch = isPhone(engine.platform());
        if (touch) {
          raw.touchEvent = true;
          raw.touchPhase = TouchPhase::Began;
          raw.touchPosition = *at;
        } else {
          raw.mouseMoved = raw.mouseDown = true;
          raw.mousePosition = *at;
        }
        Event release(Event::Kind::Release);
        release.position = *at;
        release.touch = touch;
        // Put first, so the next frame's own events apply after the release and a touch there
        // overrides it. The vector being looped over is a different one, and adding a map entry
        // does not disturb it. A tap on last frame 9 makes lastFrame 10.
        events_[frame + 1].insert(events_[frame + 1].begin(), release);
        break;
      }
    }
  }
  return raw;
}

}  // namespace playtree
