#pragma once
// A walk over a content pack: from the start scene, every control of every scene reached is
// activated through the engine's input, and where it leads is recorded.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/reflect/type_registry.h"

namespace playtree::tools {

struct WalkReport {
  std::set<std::string> reached;                         // scene paths
  std::map<std::string, std::set<std::string>> leadsTo;  // scene path -> scenes its controls open
  std::vector<std::string> problems;                     // controls that lead nowhere or cannot be tapped
  int controls = 0;                                      // controls activated
};

WalkReport walkPack(const TypeRegistry& types,
                    const std::filesystem::path& pack,
                    const std::string& start = "MainMenu");

}  // namespace playtree::tools
