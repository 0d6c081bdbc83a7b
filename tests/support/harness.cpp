/*
 * Adds the game's component types to the engine harness and runs the headless runner inside the
 * test process. A screenshot run is only an argument list handed to runHeadless, which passes
 * script, trace and dump through files in a temporary folder. That folder goes when the function
 * returns, so trace and dump are parsed into the result first.
 */
#include "tests/support/harness.h"

#include <fstream>

#include "app/headless_drawing.h"
#include "session/game_types.h"
#include "tests/support/temp_folder.h"

namespace playtree::testing {
namespace fs = std::filesystem;

Harness::Harness(
    const fs::path& contentRoot, Platform platform, int width, int height, std::uint32_t seed, ExtraTypes extra)
    : EngineHarness(contentRoot, platform, width, height, seed, std::move(extra), app::registerAllTypes) {}

RunResult runHeadless(const std::vector<std::string>& args, const std::string& inputScript) {
  const TempFolder folder("playtree-run");
  const fs::path& dir = folder.path();
  std::vector<std::string> all = args;
  all.insert(all.begin(), "--headless");
  all.insert(all.end(), {"--trace", (dir / "trace.jsonl").string(), "--dump", (dir / "dump.json").string()});
  if (!inputScript.empty()) {
    std::ofstream(dir / "input.txt") << inputScript;
    all.insert(all.end(), {"--input", (dir / "input.txt").string()});
  }
  RunResult result;
  std::string error;
  auto options = app::parseOptions(all, error);
  // Options that don't parse give status 2 with an empty trace and a null dump; the runner is not
  // started.
  if (!options) {
    result.status = 2;
  } else {
    result.status = app::runHeadlessDrawing(*options);
    std::ifstream trace(dir / "trace.jsonl");
    for (std::string line; std::getline(trace, line);)
      if (!line.empty()) result.trace.push_back(nlohmann::json::parse(line));
    std::ifstream dump(dir / "dump.json");
    // A missing dump stays null, and a malformed one becomes a discarded value instead of
    // throwing, unlike a malformed trace line, which throws.
    if (dump) result.dump = nlohmann::json::parse(dump, nullptr, false);
  }
  return result;
}

RunResult runScreenshot(const std::string& content,
                        const std::string& scene,
                        const std::string& shot,
                        const std::string& size,
                        int frames,
                        const std::string& inputScript) {
  return runHeadless({"--content",
                      content,
                      "--scene",
                      scene,
                      "--frames",
                      std::to_string(frames),
                      "--size",
                      size,
                      "--screenshot",
                      shot},
                     inputScript);
}

}  // namespace playtree::testing
