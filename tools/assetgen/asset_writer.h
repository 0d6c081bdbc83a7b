// Writes asset files under one root; safe to use from several threads.
#pragma once

#include <filesystem>
#include <string>

#include "tools/assetgen/image.h"
#include "tools/assetgen/wav.h"

namespace assetgen {

class AssetWriter {
 public:
  explicit AssetWriter(std::filesystem::path root) : root_(std::move(root)) {}

  // Each writes root/relative and returns `relative`, the path scenes use for the asset.
  std::string png(const std::string& relative, const Image& image) const;
  std::string wav(const std::string& relative, const Pcm& pcm) const;
  std::string text(const std::string& relative, const std::string& content) const;

  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

}  // namespace assetgen
