// Scene object templates: JSON files under content/templates/, one object each, with
// placeholders the builder fills. A text that is exactly "{{name}}" becomes the value given for
// name (of any JSON type); "{{name}}" inside a longer text is replaced by the value's text. A text
// of the template that starts with "@" is an asset reference (@kind:name) resolved through the
// asset manifest, so the templates never spell a generated file's path.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tools/content/asset_manifest.h"
#include "tools/content/json_file.h"

namespace playtree::content {

using Vars = std::map<std::string, Json>;

class Templates {
 public:
  // Reads every <name>.json in the folder.
  static Templates read(const std::filesystem::path& folder, const AssetManifest& assets);

  // A copy of template `name` with its placeholders filled; a missing template or value, or an
  // asset reference the manifest cannot answer, is a ContentError naming the template.
  Json make(const std::string& name, const Vars& vars) const;

 private:
  const AssetManifest* assets_ = nullptr;
  std::map<std::string, Json> templates_;
};

// Fills the placeholders of one JSON value; exposed for testing. Asset references are resolved
// with `assets` (none: left as they are).
Json fillPlaceholders(const Json& value, const Vars& vars, const AssetManifest* assets, const std::string& where);

}  // namespace playtree::content
