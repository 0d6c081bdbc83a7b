/*
 * Loads scene object templates and fills copies of them by walking the JSON tree. make hands a
 * stored template to fillPlaceholders, which rebuilds arrays and objects and passes each text to
 * fillText. The stored template is never changed, so it can be filled repeatedly with different
 * values. The manifest is held by pointer and must outlive the Templates.
 */
#include "tools/content/templates.h"

#include <algorithm>
#include <vector>

namespace playtree::content {

namespace {

const Json& valueOf(const Vars& vars, const std::string& name, const std::string& where) {
  auto found = vars.find(name);
  if (found == vars.end()) throw ContentError(where + ": no value for {{" + name + "}}");
  return found->second;
}

std::string asText(const Json& value, const std::string& name, const std::string& where) {
  if (value.is_string()) return value.get<std::string>();
  // Numbers and booleans use their JSON spelling, so "sticker{{number}}" with 2 gives "sticker2".
  // Null, arrays and objects have no place inside a text and throw.
  if (value.is_number() || value.is_boolean()) return value.dump();
  throw ContentError(where + ": {{" + name + "}} inside a text needs a text or a number");
}

Json fillText(const std::string& text, const Vars& vars, const AssetManifest* assets, const std::string& where) {
  // The search for a second opening keeps "{{a}}{{b}}" out of this branch, where it would be read
  // as one odd name. The value is returned as given, keeping its type; an "@" text passed this way
  // is not resolved.
  if (text.size() > 4 && text.starts_with("{{") && text.ends_with("}}") && text.find("{{", 2) == std::string::npos)
    return valueOf(vars, text.substr(2, text.size() - 4), where);
  std::string out;
  std::size_t at = 0;
  while (true) {
    const std::size_t open = text.find("{{", at);
    if (open == std::string::npos) break;
    const std::size_t close = text.find("}}", open + 2);
    if (close == std::string::npos) throw ContentError(where + ": unclosed {{ in \"" + text + "\"");
    const std::string name = text.substr(open + 2, close - open - 2);
    out += text.substr(at, open - at) + asText(valueOf(vars, name, where), name, where);
    // Scanning goes on in the template text, so braces inside an inserted value are not expanded.
    at = close + 2;
  }
  out += text.substr(at);
  // The check follows the filling, so a reference may contain placeholders: "@kind:{{name}}" with
  // "duck" is resolved as "@kind:duck".
  if (assets && out.starts_with("@")) return assets->resolve(out, where);
  return out;
}

}  // namespace

Json fillPlaceholders(const Json& value, const Vars& vars, const AssetManifest* assets, const std::string& where) {
  if (value.is_string()) return fillText(value.get<std::string>(), vars, assets, where);
  if (value.is_array()) {
    Json out = Json::array();
    for (const Json& item : value) out.push_back(fillPlaceholders(item, vars, assets, where));
    return out;
  }
  if (value.is_object()) {
    Json out = Json::object();
    // Only values are filled; keys are copied as they stand.
    for (auto& [key, item] : value.items()) out[key] = fillPlaceholders(item, vars, assets, where);
    return out;
  }
  return value;
}

Templates Templates::read(const std::filesystem::path& folder, const AssetManifest& assets) {
  if (!std::filesystem::is_directory(folder)) throw ContentError(folder.string() + ": no templates folder");
  Templates t;
  t.assets_ = &assets;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  // Directory iteration has no set order; sorting makes the first bad file reported the same on
  // each run.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    Json doc = readJsonFile(file);
    if (!doc.is_object()) throw ContentError(file.string() + ": a template must be one scene object");
    t.templates_[file.stem().string()] = std::move(doc);
  }
  return t;
}

Json Templates::make(const std::string& name, const Vars& vars) const {
  auto found = templates_.find(name);
  if (found == templates_.end()) throw ContentError("templates/" + name + ".json: no such template");
  return fillPlaceholders(found->second, vars, assets_, "templates/" + name + ".json");
}

}  // namespace playtree::content
