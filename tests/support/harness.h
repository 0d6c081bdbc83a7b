#pragma once
// Test support: a content pack written from texts into a temporary folder, an engine with every
// component type that records the trace, and a run of the headless runner in-process.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/options.h"
#include "engine/runtime/engine.h"

namespace playtree::testing {

// Files under a fresh temporary content root, e.g. {"scenes/A.json", "{...}"}; removed at the end.
class TempContent {
 public:
  explicit TempContent(const std::map<std::string, std::string>& files = {});
  ~TempContent();
  void write(const std::string& relativePath, const std::string& text) const;
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

// An engine over a content root, with every registered type and a recorded trace.
class Harness {
 public:
  using ExtraTypes = std::function<void(TypeRegistry&)>;
  explicit Harness(const std::filesystem::path& contentRoot, Platform platform = Platform::Linux,
                   int width = 1280, int height = 720, std::uint32_t seed = 1, ExtraTypes extra = {});
  ~Harness();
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

// The headless runner in-process: options as on the command line, plus the input script's text.
struct RunResult {
  int status = 0;
  std::vector<nlohmann::json> trace;
  nlohmann::json dump;
};
RunResult runHeadless(const std::vector<std::string>& args, const std::string& inputScript = "");

// Every trace line of that event.
std::vector<nlohmann::json> select(const std::vector<nlohmann::json>& trace, const std::string& event);

}  // namespace playtree::testing
