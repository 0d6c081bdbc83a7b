/*
 * Turns an emoji's code points into a standalone SVG document. The constructor reads both JSON
 * files once and fills two maps; document() then goes from code points to a hex key, from the key
 * to an icon name and from the name to the stored body, which it wraps in an svg element. Nothing
 * changes the maps after construction. Unreadable files, malformed sets and failed lookups surface
 * as std::runtime_error.
 */
#include "tools/assetgen/svg_art.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace assetgen {

namespace {

constexpr char32_t kVariationSelector = 0xFE0F;

nlohmann::json readJson(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be opened (run scripts/fetch-art)");
  try {
    return nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception& error) {
    // The parser's message does not name the file, so the path is put in front.
    throw std::runtime_error(file.string() + ": " + error.what());
  }
}

// The set's key for a sequence: lower-case hex code points joined by '-', without variation
// selectors, which the set leaves out.
std::string charsKey(std::u32string_view codepoints) {
  std::string key;
  for (char32_t c : codepoints) {
    if (c == kVariationSelector) continue;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%s%x", key.empty() ? "" : "-", static_cast<unsigned>(c));
    key += buffer;
  }
  return key;
}

// %g drops trailing zeros, so 16.0 becomes "16", and keeps six significant digits.
std::string number(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", v);
  return buffer;
}

}  // namespace

std::string describeCodepoints(std::u32string_view codepoints) {
  std::string out;
  for (char32_t c : codepoints) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%sU+%04X", out.empty() ? "" : " ", static_cast<unsigned>(c));
    out += buffer;
  }
  return out;
}

SvgArt::SvgArt(const std::filesystem::path& dir) {
  const nlohmann::json icons = readJson(dir / "icons.json");
  const nlohmann::json chars = readJson(dir / "chars.json");
  try {
    // The set-wide size applies to icons that give none of their own, with 16 as the last resort.
    const double width = icons.value("width", 16.0), height = icons.value("height", 16.0);
    auto iconFrom = [&](const nlohmann::json& entry) {
      return Icon{entry.at("body").get<std::string>(),
                  entry.value("left", 0.0),
                  entry.value("top", 0.0),
                  entry.value("width", width),
                  entry.value("height", height)};
    };
    // Icons go in before the aliases, which copy from icons_. emplace keeps the existing entry if
    // an alias repeats an icon's name.
    for (const auto& [name, entry] : icons.at("icons").items()) icons_.emplace(name, iconFrom(entry));
    // Aliases without transformations name the same picture; the others are left out.
    if (icons.contains("aliases"))
      for (const auto& [name, alias] : icons.at("aliases").items()) {
        // An alias with one key has just its parent; a second key would alter the picture in some
        // way.
        if (alias.size() != 1) continue;
        const auto parent = icons_.find(alias.at("parent").get<std::string>());
        if (parent != icons_.end()) icons_.emplace(name, parent->second);
      }
    for (const auto& [key, name] : chars.items()) byChars_.emplace(key, name.get<std::string>());
  } catch (const nlohmann::json::exception& error) {
    throw std::runtime_error(dir.string() + ": not an icon set: " + error.what());
  }
}

std::string SvgArt::document(std::u32string_view codepoints) const {
  // Both lookups share one failure path: an unknown key and a name without an icon end in the same
  // exception.
  const auto name = byChars_.find(charsKey(codepoints));
  const auto icon = name == byChars_.end() ? icons_.end() : icons_.find(name->second);
  if (icon == icons_.end()) throw std::runtime_error("no SVG picture for " + describeCodepoints(codepoints));
  const Icon& i = icon->second;
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" +
         number(i.width) + "\" height=\"" + number(i.height) + "\" viewBox=\"" + number(i.left) + " " + number(i.top) +
         " " + number(i.width) + " " + number(i.height) + "\">" + i.body + "</svg>";
}

}  // namespace assetgen
