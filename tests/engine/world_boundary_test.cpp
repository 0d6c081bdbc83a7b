// Components see the World, never the runtime behind it: no file that declares or defines a
// component reaches engine/runtime/engine.h, nor a JSON library, through its includes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace playtree {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = PLAYTREE_SOURCE_DIR;
const std::vector<std::string> kComponentFolders{
    "engine/components", "activities", "navigation", "services", "input", "profile"};
const std::string kRuntime = "engine/runtime/engine.h";
const std::string kComponentBase = "engine/objects/component.h";

struct Includes {
  std::vector<std::string> project;  // "..." paths from the source root
  std::vector<std::string> system;   // <...> names
};

// Every file's includes, read once.
class IncludeGraph {
 public:
  const Includes& of(const std::string& file) {
    auto found = cache_.find(file);
    if (found != cache_.end()) return found->second;
    static const std::regex line(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    Includes includes;
    std::ifstream in(kRoot / file);
    std::string text;
    std::smatch m;
    while (std::getline(in, text))
      if (std::regex_search(text, m, line)) (m[1] == "\"" ? includes.project : includes.system).push_back(m[2]);
    return cache_[file] = includes;
  }

  // The project headers a file reaches and the system headers they name, with the file itself.
  void closure(const std::string& file, std::set<std::string>& project, std::set<std::string>& system) {
    if (!project.insert(file).second) return;
    const Includes& includes = of(file);
    system.insert(includes.system.begin(), includes.system.end());
    for (const std::string& next : includes.project)
      if (fs::exists(kRoot / next)) closure(next, project, system);
  }

 private:
  std::map<std::string, Includes> cache_;
};

bool isJsonLibrary(const std::string& name) { return name.starts_with("nlohmann/") || name.starts_with("simdjson"); }

TEST(WorldBoundary, NoComponentFileReachesTheRuntimeOrAJsonLibrary) {
  IncludeGraph graph;
  std::vector<std::string> faults;
  int componentFiles = 0;
  for (const std::string& folder : kComponentFolders) {
    if (!fs::exists(kRoot / folder)) continue;  // an engine-only tree has no game folders
    for (const auto& entry : fs::directory_iterator(kRoot / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".h" && ext != ".cpp") continue;
      const std::string file = fs::relative(entry.path(), kRoot).generic_string();
      std::set<std::string> project, system;
      graph.closure(file, project, system);
      if (!project.contains(kComponentBase)) continue;
      ++componentFiles;
      if (project.contains(kRuntime)) faults.push_back(file + " reaches " + kRuntime);
      for (const std::string& name : system)
        if (isJsonLibrary(name)) faults.push_back(file + " reaches <" + name + ">");
    }
  }
  EXPECT_GT(componentFiles, 20) << "the component folders were not found under " << kRoot;
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

}  // namespace
}  // namespace playtree
