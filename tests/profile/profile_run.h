#pragma once
// Runs of the corner fixture against a profile folder of their own, and what tests read back.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "tests/support/harness.h"
#include "tests/support/temp_folder.h"

namespace playtree::profile_test {

// A fresh, empty profile folder, removed at the end.
class TempProfile {
 public:
  const std::filesystem::path& folder() const { return folder_.path(); }
  std::filesystem::path file(const std::string& name) const { return folder() / name; }
  void write(const std::string& name, const std::string& text) const;
  std::optional<std::string> read(const std::string& name) const;  // none when missing
  nlohmann::json readJson(const std::string& name) const;

 private:
  testing::TempFolder folder_{"playtree-profile"};
};

// A log for a store on its own: quiet on stderr, every line kept.
struct RecordedLog {
  RecordedLog();
  Trace trace;
  std::vector<nlohmann::json> lines;
  Log log{trace};
};

// The headless runner on the fixture scene "Corner" with this profile.
testing::RunResult runCorner(const TempProfile& profile, const std::string& inputScript = "", int frames = 2);

// The dumped object of that name, searched depth first; null json when there is none.
nlohmann::json dumped(const nlohmann::json& dump, const std::string& name);
bool dumpedActive(const nlohmann::json& dump, const std::string& name);
nlohmann::json dumpedComponent(const nlohmann::json& dump, const std::string& name, const std::string& type);

// Sound trace lines of one object, "<action>" each, in order.
std::vector<std::string> soundsOf(const std::vector<nlohmann::json>& trace, const std::string& object);
std::vector<nlohmann::json> warnings(const std::vector<nlohmann::json>& trace);

}  // namespace playtree::profile_test
