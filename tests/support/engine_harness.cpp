/*
 * Puts content packs on disk and drives an engine over them while its trace is kept in memory as
 * JSON. The constructor connects the trace before it builds the engine; each mouse helper then
 * runs one whole frame, so a press followed by a release takes two. Lines pile up across frames
 * until the trace is cleared, and event queries filter that list.
 */
#include "tests/support/engine_harness.h"

#include <fstream>

#include "engine/core/trace_json.h"

namespace playtree::testing {
namespace fs = std::filesystem;

TempContent::TempContent(const std::map<std::string, std::string>& files) {
  // Made even when no files are given, so the root has a scenes folder from the start.
  fs::create_directories(root() / "scenes");
  for (auto& [path, text] : files) write(path, text);
}

void TempContent::write(const std::string& relativePath, const std::string& text) const {
  fs::path file = root() / relativePath;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

EngineHarness::EngineHarness(const fs::path& contentRoot,
                             Platform platform,
                             int width,
                             int height,
                             std::uint32_t seed,
                             ExtraTypes extra,
                             RegisterTypes base) {
  base(types_);
  if (extra) extra(types_);
  // Added before the engine exists, so lines traced during its construction are recorded too.
  trace_.addSink([this](const TraceLine& line) { lines_.push_back(traceJson(line)); });
  engine_ = std::make_unique<Engine>(types_, EngineConfig{contentRoot, platform, seed, width, height}, audio_, trace_);
  engine_->log().setQuiet(true);
}

EngineHarness::~EngineHarness() = default;

void EngineHarness::mouseDown(float x, float y) { frame(mouseInput({x, y}, true, false)); }

void EngineHarness::mouseMove(float x, float y) { frame(mouseInput({x, y})); }

void EngineHarness::mouseUp(float x, float y) { frame(mouseInput({x, y}, false, true)); }

Object* EngineHarness::find(const std::string& name) const {
  Object* found = nullptr;
  engine_->forEachInSceneOrder([&](Object& o) {
    // The walk has no early exit, so the `!found` test is what keeps the first match.
    if (!found && o.name == name && o.activeInHierarchy()) found = &o;
  });
  return found;
}

std::vector<nlohmann::json> EngineHarness::events(const std::string& event) const { return select(lines_, event); }

std::vector<nlohmann::json> select(const std::vector<nlohmann::json>& trace, const std::string& event) {
  std::vector<nlohmann::json> out;
  for (auto& line : trace)
    if (line.value("event", "") == event) out.push_back(line);
  return out;
}

}  // namespace playtree::testing
