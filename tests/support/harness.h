#pragma once
// Test support for the game: the engine harness with every component type of the game, and a run
// of the headless runner in-process.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "session/options.h"
#include "tests/support/engine_harness.h"

namespace playtree::testing {

// An engine over a content root, with every registered type of the game and a recorded trace.
class Harness : public EngineHarness {
 public:
  explicit Harness(const std::filesystem::path& contentRoot,
                   Platform platform = Platform::Linux,
                   int width = 1280,
                   int height = 720,
                   std::uint32_t seed = 1,
                   ExtraTypes extra = {});
};

// The headless runner in-process: options as on the command line, plus the input script's text.
struct RunResult {
  int status = 0;
  std::vector<nlohmann::json> trace;
  nlohmann::json dump;
};
RunResult runHeadless(const std::vector<std::string>& args, const std::string& inputScript = "");

// The runner's screenshot of `scene` on a `size` screen after `frames` frames of the input
// script, written to the PNG file `shot`.
RunResult runScreenshot(const std::string& content,
                        const std::string& scene,
                        const std::string& shot,
                        const std::string& size = "1280x720",
                        int frames = 1,
                        const std::string& inputScript = "");

}  // namespace playtree::testing
