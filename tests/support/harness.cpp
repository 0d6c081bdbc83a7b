#include "tests/support/harness.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "app/game_types.h"
#include "app/headless.h"

namespace playtree::testing {
namespace fs = std::filesystem;

TempContent::TempContent(const std::map<std::string, std::string>& files) {
  static std::atomic<int> counter{0};
  root_ = fs::temp_directory_path() / ("playtree-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(root_);
  fs::create_directories(root_ / "scenes");
  for (auto& [path, text] : files) write(path, text);
}

TempContent::~TempContent() {
  std::error_code ec;
  fs::remove_all(root_, ec);
}

void TempContent::write(const std::string& relativePath, const std::string& text) const {
  fs::path file = root_ / relativePath;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

Harness::Harness(const fs::path& contentRoot, Platform platform, int width, int height, std::uint32_t seed,
                 ExtraTypes extra) {
  app::registerAllTypes(types_);
  if (extra) extra(types_);
  trace_.addSink([this](const nlohmann::json& line) { lines_.push_back(line); });
  engine_ = std::make_unique<Engine>(types_, EngineConfig{contentRoot, platform, seed, width, height}, audio_, trace_);
  engine_->log().setQuiet(true);
}

Harness::~Harness() = default;

void Harness::mouseDown(float x, float y) { frame(mouseInput({x, y}, true, false)); }

void Harness::mouseMove(float x, float y) { frame(mouseInput({x, y})); }

void Harness::mouseUp(float x, float y) { frame(mouseInput({x, y}, false, true)); }

Object* Harness::find(const std::string& name) const {
  Object* found = nullptr;
  engine_->forEachInSceneOrder([&](Object& o) {
    if (!found && o.name == name && o.activeInHierarchy()) found = &o;
  });
  return found;
}

std::vector<nlohmann::json> Harness::events(const std::string& event) const { return select(lines_, event); }

std::vector<nlohmann::json> select(const std::vector<nlohmann::json>& trace, const std::string& event) {
  std::vector<nlohmann::json> out;
  for (auto& line : trace)
    if (line.value("event", "") == event) out.push_back(line);
  return out;
}

RunResult runHeadless(const std::vector<std::string>& args, const std::string& inputScript) {
  static std::atomic<int> counter{0};
  fs::path dir = fs::temp_directory_path() / ("playtree-run-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  fs::create_directories(dir);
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
  if (!options) {
    result.status = 2;
  } else {
    result.status = app::runHeadless(*options);
    std::ifstream trace(dir / "trace.jsonl");
    for (std::string line; std::getline(trace, line);)
      if (!line.empty()) result.trace.push_back(nlohmann::json::parse(line));
    std::ifstream dump(dir / "dump.json");
    if (dump) result.dump = nlohmann::json::parse(dump, nullptr, false);
  }
  fs::remove_all(dir);
  return result;
}

}  // namespace playtree::testing
