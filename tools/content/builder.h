// The content builder: every catalogue scene from the recipes, templates and navigation tables,
// written with the generated assets into one content pack.
#pragma once

#include <filesystem>
#include <vector>

#include "tools/content/scene_doc.h"

namespace playtree::content {

struct BuildOptions {
  std::filesystem::path assets;   // the asset generator's output folder, or its assets/ folder
  std::filesystem::path sources;  // content/: recipes/, templates/, scenes/ (the entry scenes)
  std::filesystem::path out;      // the pack
};

// The folder holding manifest.json: `dir/assets` when it has one, else `dir` itself.
std::filesystem::path assetsFolder(const std::filesystem::path& dir);

// Builds every scene in catalogue order without writing anything.
std::vector<SceneDoc> buildScenes(const BuildOptions& options);

// Builds and writes the pack; returns the number of scene files. Input problems are ContentErrors.
std::size_t buildPack(const BuildOptions& options);

}  // namespace playtree::content
