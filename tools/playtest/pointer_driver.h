#pragma once
// Plays a content pack through the engine's input, as the headless runner does: an engine over the
// pack with every component type, the trace recorded, and taps and drags at objects' screen points.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/runtime/engine.h"

namespace playtree::tools {

class PointerDriver {
 public:
  PointerDriver(const TypeRegistry& types, const std::filesystem::path& pack);
  Engine& engine() { return engine_; }

  bool open(const std::string& scene);  // the scene afresh, and its first frame
  void frames(int count);
  void tap(Vec2 at);
  void hold(Vec2 at, float seconds);  // a press held that long, then let go
  void drag(Vec2 from, Vec2 to, int steps = 4);
  void down(Vec2 at);
  void moveTo(Vec2 at);
  void up(Vec2 at);
  void escape();
  // Keeps every frame's input from now on in `frames` (none: stop), for replaying elsewhere.
  void recordInto(std::vector<RawInput>* frames) { recorded_ = frames; }

  // The scene path loaded since the last call, whether the game asked to quit, and the activity of
  // every level win since the last call.
  std::optional<std::string> takeLoad();
  bool takeQuit();
  std::vector<std::string> takeWins();
  // Where an object is on the screen, and whether a press there reaches it.
  std::optional<Vec2> screenPoint(const Object& object) const;
  bool reaches(Vec2 at, const Object& object);

 private:
  void frame(const RawInput& raw);
  Trace trace_;
  SilentAudio audio_;
  Engine engine_;
  std::optional<std::string> loaded_;
  bool quit_ = false;
  std::vector<std::string> wins_;
  std::vector<RawInput>* recorded_ = nullptr;
};

}  // namespace playtree::tools
