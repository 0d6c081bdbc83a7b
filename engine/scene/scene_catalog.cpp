#include "engine/scene/scene_catalog.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/scene_name.h"

namespace playtree {
namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

}  // namespace

SceneCatalog::SceneCatalog(const std::filesystem::path& contentRoot) : root_(contentRoot / "scenes") {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(root_, ec)) return;
  for (auto it = fs::recursive_directory_iterator(root_, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (it->path().extension() != ".json") continue;
    // Lexically: a link inside the root is a scene of its own name, not of the file it leads to.
    std::string path = it->path().lexically_relative(root_).replace_extension().generic_string();
    // A file whose kind cannot be told (a link in a loop, a name too long to follow) is no scene.
    std::error_code kind;
    const bool regular = it->is_regular_file(kind);
    if (kind) {
      problems_.push_back({"scenes/" + path + ".json", "", "", "", "cannot be read: " + kind.message()});
      continue;
    }
    if (!regular) continue;
    // The walk does not follow linked folders, so only a linked file can lead out of the root
    // (resolving every file's path took 15,000 system calls for the bundled pack's 962 scenes).
    if (it->is_symlink(kind) && !leadsInside(root_, it->path())) continue;
    paths_.push_back(path);
  }
  std::sort(paths_.begin(), paths_.end());
  std::map<std::string, std::string> byLowerBare;
  for (const std::string& path : paths_) {
    byPath_.emplace(path, path);
    std::string bare(bareSceneName(path));
    auto [clash, fresh] = byLowerBare.emplace(lower(bare), path);
    if (!fresh) {
      // An ambiguous bare name designates no scene; full paths still do.
      problems_.push_back(
          {"",
           "",
           "",
           "",
           "scenes \"" + clash->second + "\" and \"" + path + "\" have the same bare name (letter case aside)"});
      byBareName_.erase(std::string(bareSceneName(clash->second)));
      continue;
    }
    byBareName_.emplace(bare, path);
  }
}

bool SceneCatalog::isSafeRequest(std::string_view request) {
  if (request.empty() || request.front() == '/') return false;
  if (request.find('\\') != std::string_view::npos || request.find('\0') != std::string_view::npos) return false;
  return request.find("..") == std::string_view::npos;
}

bool SceneCatalog::leadsInside(const std::filesystem::path& root, const std::filesystem::path& file) {
  std::error_code ec;
  auto base = std::filesystem::weakly_canonical(root, ec);
  if (ec) return false;
  auto target = std::filesystem::weakly_canonical(file, ec);
  if (ec) return false;
  auto [end, rest] = std::mismatch(base.begin(), base.end(), target.begin(), target.end());
  return end == base.end() || (std::next(end) == base.end() && end->empty());  // a trailing slash
}

std::optional<std::string> SceneCatalog::resolve(std::string_view request) const {
  if (!isSafeRequest(request)) return std::nullopt;
  if (auto found = byPath_.find(request); found != byPath_.end()) return found->second;
  if (request.find('/') == std::string_view::npos)
    if (auto found = byBareName_.find(request); found != byBareName_.end()) return found->second;
  return std::nullopt;
}

std::filesystem::path SceneCatalog::fileOf(const std::string& scenePath) const { return root_ / (scenePath + ".json"); }

}  // namespace playtree
