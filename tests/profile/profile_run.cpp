/*
 * Seeds and reads files in a temporary profile folder, starts the headless runner on that folder
 * and picks facts out of what the run left behind. A test may write a file first, then calls
 * runCorner, then filters the returned trace and dump or reads the folder again. A missing file
 * comes back as an empty optional, and a missing object or component as null json.
 */
#include "tests/profile/profile_run.h"

#include <fstream>
#include <sstream>

#include "engine/core/trace_json.h"
#include "tests/support/dump_query.h"

namespace playtree::profile_test {
namespace fs = std::filesystem;

// The stream is a temporary, so it is flushed and closed when the statement ends and a run started
// next finds the whole text.
void TempProfile::write(const std::string& name, const std::string& text) const {
  std::ofstream(file(name), std::ios::binary) << text;
}

std::optional<std::string> TempProfile::read(const std::string& name) const {
  std::ifstream in(file(name), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

nlohmann::json TempProfile::readJson(const std::string& name) const {
  auto text = read(name);
  // With exceptions off, malformed text gives a discarded value, which differs from the null of a
  // missing file.
  return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
}

RecordedLog::RecordedLog() {
  // The sink keeps `this`, so the log has to stay where it was constructed.
  trace.addSink([this](const TraceLine& line) { lines.push_back(traceJson(line)); });
  log.setQuiet(true);
}

testing::RunResult runCorner(const TempProfile& profile, const std::string& inputScript, int frames) {
  return testing::runHeadless({"--content",
                               std::string(PLAYTREE_FIXTURES) + "/profile_corner",
                               "--scene",
                               "Corner",
                               "--profile",
                               profile.folder().string(),
                               "--frames",
                               std::to_string(frames)},
                              inputScript);
}

nlohmann::json dumped(const nlohmann::json& dump, const std::string& name) {
  const nlohmann::json* found = testing::dumpedObject(dump, name);
  return found ? *found : nlohmann::json();
}

bool dumpedActive(const nlohmann::json& dump, const std::string& name) {
  return dumped(dump, name).value("active", false);
}

nlohmann::json dumpedComponent(const nlohmann::json& dump, const std::string& name, const std::string& type) {
  const nlohmann::json* found = testing::dumpedComponent(dump, name, type);
  return found ? *found : nlohmann::json();
}

std::vector<std::string> soundsOf(const std::vector<nlohmann::json>& trace, const std::string& object) {
  std::vector<std::string> actions;
  for (const auto& line : testing::select(trace, "sound"))
    if (line["object"] == object) actions.push_back(line["action"]);
  return actions;
}

std::vector<nlohmann::json> warnings(const std::vector<nlohmann::json>& trace) {
  std::vector<nlohmann::json> out;
  for (const auto& line : testing::select(trace, "log"))
    if (line["level"] == "warning") out.push_back(line);
  return out;
}

}  // namespace playtree::profile_test
