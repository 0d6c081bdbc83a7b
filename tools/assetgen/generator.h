// The whole asset set: every category written under <out>/assets, then the manifest.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

namespace assetgen {

struct GeneratorOptions {
  std::filesystem::path outDir;
  std::optional<std::filesystem::path> manifestCopy;  // also write the manifest here
  std::filesystem::path artDir;                       // the vector art, as scripts/fetch-art unpacks it
};

// Writes <out>/assets/... and <out>/assets/manifest.json, which lists every other file written,
// by category, with paths relative to <out>/assets. The category folders under <out>/assets are
// emptied first; nothing else is touched. Throws on the first failure, naming it.
nlohmann::ordered_json generateAssets(const GeneratorOptions& options);

}  // namespace assetgen
