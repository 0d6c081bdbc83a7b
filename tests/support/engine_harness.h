#pragma once
// Test support for the engine alone: a content pack written from texts into a temporary folder,
// and an engine with the engine's component types (and any a test adds) that records the trace.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/register_engine_types.h"
#include "engine/runtime/engine.h"
#include "tests/support/temp_folder.h"

namespace playtree::testing {

// Files under a fresh temporary content root, e.g. {"scenes/A.json", "{...}"}; removed at the end.
class TempContent {
 public:
  explicit TempContent(const std::map<std::string, std::string>& files = {});
  void write(const std::string& relativePath, const std::string& text) const;
  const std::filesystem::path& root() const { return folder_.path(); }

 private:
  TempFolder folder_{"playtree-test"};
};

// An engine over a content root, with a recorded trace. `base` registers the component types (the
// engine's own by default), `extra` a test's own.
class EngineHarness {
 public:
  using RegisterTypes = std::function<void(TypeRegistry&)>;
  using ExtraTypes = RegisterTypes;
  explicit EngineHarness(const std::filesystem::path& contentRoot,
                         Platform platform = Platform::Linux,
                         int width = 1280,
                         int height = 720,
                         std::uint32_t seed = 1,
                         ExtraTypes extra = {},
                         RegisterTypes base = registerEngineTypes);
  ~EngineHarness();
  Engine& engine() { return *engine_; }
  bool open(const std::string& scene) { return engine_->openStartScene(scene); }
  void frame(const RawInput& raw = {}, float dt = 1.0f / 60) { engine_->frame(dt, raw); }
  void frames(int count) {
    for (int i = 0; i < count; ++i) frame();
  }
  // Mouse helpers (pixels from the lower-left corner).
  void mouseDown(float x, float y);
  void mouseMove(float x, float y);
  void mouseUp(float x, float y);
  // The first active object of that name, in scene order; nullptr when none.
  Object* find(const std::string& name) const;
  const std::vector<nlohmann::json>& trace() const { return lines_; }
  std::vector<nlohmann::json> events(const std::string& event) const;
  void clearTrace() { lines_.clear(); }

 private:
  TypeRegistry types_;
  Trace trace_;
  SilentAudio audio_;
  std::vector<nlohmann::json> lines_;
  std::unique_ptr<Engine> engine_;
};

// Every trace line of that event.
std::vector<nlohmann::json> select(const std::vector<nlohmann::json>& trace, const std::string& event);

}  // namespace playtree::testing
