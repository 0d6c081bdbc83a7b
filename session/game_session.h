#pragma once
// One run of the game, shared by the window and the headless runner: the engine with every
// component type, the trace, the scripted input and the end-of-run dump and screenshot.
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/input/input_script.h"
#include "engine/runtime/engine.h"
#include "session/options.h"
#include "session/profile_folder.h"

namespace playtree::services {
class LocalProviders;
}
namespace playtree::profile {
class PlayerSettings;
class ProgressStore;
class TextLanguage;
}  // namespace playtree::profile

namespace playtree::app {

class GameSession {
 public:
  // Without --profile the session keeps its profile in `defaultProfile` (none when null).
  GameSession(const Options& options, AudioBackend& audio, DefaultProfileFolder defaultProfile = nullptr);
  ~GameSession();
  // Opens the trace, reads the profile and the input script and opens the start scene. On failure
  // returns the exit status (2 for a bad input script, 1 otherwise) with the reason on stderr.
  std::optional<int> start();
  void step(const RawInput& live, float dt);
  bool finished() const;
  int finish();  // writes the dump and the screenshot; the exit status
  Engine& engine() { return *engine_; }
  // What draws the last frame into the --screenshot file, where the program draws at all (the
  // session itself links no drawing); without one a screenshot is refused.
  using ScreenshotWriter = std::function<bool(Engine& engine, const std::string& file)>;
  void setScreenshotWriter(ScreenshotWriter write) { screenshot_ = std::move(write); }

 private:
  Options options_;
  Trace trace_;
  std::shared_ptr<std::ofstream> traceStream_;  // checked when closed: a full disk shows only then
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<services::LocalProviders> services_;  // after the engine: destroyed before it
  std::unique_ptr<profile::ProgressStore> progress_;    // so are these
  std::unique_ptr<profile::PlayerSettings> settings_;
  std::unique_ptr<profile::TextLanguage> textLanguage_;
  std::optional<InputScript> script_;
  ScreenshotWriter screenshot_;
  DefaultProfileFolder defaultProfile_;
  long lastFrame_ = 0;

  bool openProfile();
};

RawInput merge(const RawInput& a, const RawInput& b);

}  // namespace playtree::app
