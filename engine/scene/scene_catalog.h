#pragma once
// The scenes of a content root: scenes/<scene path>.json, found by path or by bare name.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/content_problem.h"

namespace playtree {

class SceneCatalog {
 public:
  SceneCatalog() = default;
  explicit SceneCatalog(const std::filesystem::path& contentRoot);

  // The scene path a request designates: the path itself, or the one scene whose last component
  // is the bare name. None for anything else, including texts that could leave the content root.
  std::optional<std::string> resolve(std::string_view request) const;
  std::filesystem::path fileOf(const std::string& scenePath) const;
  const std::vector<std::string>& paths() const { return paths_; }
  // Content errors found while indexing (clashing bare names).
  const std::vector<ContentProblem>& problems() const { return problems_; }
  static bool isSafeRequest(std::string_view request);
  // Whether the file, its symbolic links followed, lies within the root: a link may not lead out.
  static bool leadsInside(const std::filesystem::path& root, const std::filesystem::path& file);

 private:
  std::filesystem::path root_;
  std::vector<std::string> paths_;
  std::map<std::string, std::string, std::less<>> byPath_;
  std::map<std::string, std::string, std::less<>> byBareName_;
  std::vector<ContentProblem> problems_;
};

}  // namespace playtree
