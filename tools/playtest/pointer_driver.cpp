/*
 * Drives an engine with made-up mouse and key input and gathers what the game reports through its
 * trace. Every gesture is a series of calls to frame, which records the input if asked and
 * advances the engine by a fixed 1/60 second. The trace sink stores loads, wins and quits until
 * the take methods hand them over and clear them.
 */
#include "tools/playtest/pointer_driver.h"

#include <utility>

namespace playtree::tools {

PointerDriver::PointerDriver(const TypeRegistry& types, const std::filesystem::path& pack)
    : engine_(types, EngineConfig{pack, Platform::Linux, 1, 1280, 720}, audio_, trace_) {
  engine_.log().setQuiet(true);
  trace_.addSink([this](const TraceLine& line) {
    if (line.event == "quit") quit_ = true;
    if (line.event != "load" && line.event != "win") return;
    std::string text;  // the opened scene's path, or the finished level's activity
    for (const TraceField& field : line.fields)
      if (field.name == (line.event == "load" ? "path" : "activity"))
        text = std::string(std::get<std::string_view>(field.value));
    // A later load replaces an earlier one that was not taken, while wins add up.
    if (line.event == "load") loaded_ = text;
    else wins_.push_back(text);
  });
}

bool PointerDriver::open(const std::string& scene) {
  bool opened = engine_.openStartScene(scene);
  frames(1);
  // Cleared after the first frame, so that opening the scene does not itself show up in takeLoad.
  loaded_.reset();
  quit_ = false;
  wins_.clear();
  return opened;
}

void PointerDriver::frame(const RawInput& raw) {
  if (recorded_) recorded_->push_back(raw);
  engine_.frame(1.0f / 60, raw);
}

void PointerDriver::frames(int count) {
  for (int i = 0; i < count; ++i) frame({});
}

void PointerDriver::down(Vec2 at) { frame(mouseInput(at, true, false)); }

void PointerDriver::moveTo(Vec2 at) { frame(mouseInput(at)); }

void PointerDriver::up(Vec2 at) { frame(mouseInput(at, false, true)); }

void PointerDriver::tap(Vec2 at) {
  down(at);
  up(at);
}

void PointerDriver::hold(Vec2 at, float seconds) {
  down(at);
  // Each pass is one frame with the button still down, so 0.5 seconds takes about 30; with 0 this
  // is a tap.
  for (float held = 0; held < seconds; held += 1.0f / 60) moveTo(at);
  up(at);
}

void PointerDriver::drag(Vec2 from, Vec2 to, int steps) {
  down(from);
  // From x 0 to 100 in 4 steps the pointer visits 25, 50, 75 and 100, so it is already at the
  // target a frame before the release.
  for (int i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    moveTo({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
  }
  up(to);
}

void PointerDriver::escape() {
  RawInput raw;
  raw.escape = true;
  frame(raw);
}

std::optional<std::string> PointerDriver::takeLoad() {
  auto loaded = loaded_;
  loaded_.reset();
  return loaded;
}

bool PointerDriver::takeQuit() {
  bool quit = quit_;
  quit_ = false;
  return quit;
}

std::vector<std::string> PointerDriver::takeWins() { return std::exchange(wins_, {}); }

std::optional<Vec2> PointerDriver::screenPoint(const Object& object) const { return engine_.screenPointOf(object); }

bool PointerDriver::reaches(Vec2 at, const Object& object) { return engine_.pointerHit(at) == object.self(); }

}  // namespace playtree::tools
