/*
 * Rebuilds the category folders under the output's assets folder, then records the result. Each
 * category writer returns its own JSON section, and these are joined in memory, so the manifest is
 * written only once every category has succeeded.
 */
#include "tools/assetgen/generator.h"

#include <stdexcept>
#include <system_error>

#include "tools/assetgen/asset_writer.h"
#include "tools/assetgen/audio_assets.h"
#include "tools/assetgen/colouring.h"
#include "tools/assetgen/duck.h"
#include "tools/assetgen/files.h"
#include "tools/assetgen/pictures.h"
#include "tools/assetgen/ui_assets.h"

namespace assetgen {

namespace {

// The folders this program fills; emptied first, so that files a previous version wrote do not
// outlive it and the manifest always matches what is there.
constexpr const char* kOwnFolders[] = {"pictures", "colouring", "duck", "ui", "sounds", "music"};

void clearOwnFolders(const std::filesystem::path& root) {
  for (const char* folder : kOwnFolders) {
    // With an error code, remove_all treats a folder that does not exist as nothing to do, so a
    // first run passes.
    std::error_code error;
    std::filesystem::remove_all(root / folder, error);
    if (error) throw std::runtime_error("cannot clear " + (root / folder).string() + ": " + error.message());
  }
}

}  // namespace

nlohmann::ordered_json generateAssets(const GeneratorOptions& options) {
  // Both objects are built before the clearing step, so if either constructor throws, the earlier
  // output is still there.
  const SvgArt art(options.artDir);
  AssetWriter writer(options.outDir / "assets");
  clearOwnFolders(writer.root());
  nlohmann::ordered_json manifest;
  manifest["pictures"] = writePictures(writer, art);
  manifest["colouring"] = writeColouring(writer, art);
  manifest["duck"] = writeDuck(writer);
  manifest["ui"] = writeUi(writer);
  manifest["sounds"] = writeSounds(writer);
  manifest["music"] = writeMusic(writer);
  // One string serves both files, which keeps the copy identical to the manifest.
  const std::string text = manifest.dump(2) + "\n";
  writeTextFile(writer.root() / "manifest.json", text);
  if (options.manifestCopy) writeTextFile(*options.manifestCopy, text);
  return manifest;
}

}  // namespace assetgen
