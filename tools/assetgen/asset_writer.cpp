/*
 * Joins a relative path to the writer's root, passes the data on to be written as PNG, WAV or
 * text, and returns the relative path unchanged for use in manifest entries.
 */
#include "tools/assetgen/asset_writer.h"

#include "tools/assetgen/files.h"
#include "tools/assetgen/png_writer.h"

namespace assetgen {

std::string AssetWriter::png(const std::string& relative, const Image& image) const {
  writePng(root_ / relative, image);
  return relative;
}

std::string AssetWriter::wav(const std::string& relative, const Pcm& pcm) const {
  writeFile(root_ / relative, encodeWav(pcm));
  return relative;
}

std::string AssetWriter::text(const std::string& relative, const std::string& content) const {
  writeTextFile(root_ / relative, content);
  return relative;
}

}  // namespace assetgen
