// The emoji art as SVG documents, from an icon set in the iconify JSON form (icons.json with the
// SVG bodies, chars.json from code point sequences to icon names), as scripts/fetch-art unpacks it.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace assetgen {

class SvgArt {
 public:
  // Reads <dir>/icons.json and <dir>/chars.json; throws naming the file that is missing or broken.
  explicit SvgArt(const std::filesystem::path& dir);

  // A whole SVG document for the emoji (its code point sequence; variation selectors optional).
  // Throws naming the code points when the set has no such picture.
  std::string document(std::u32string_view codepoints) const;

 private:
  struct Icon {
    std::string body;
    double left = 0, top = 0, width = 0, height = 0;
  };
  std::map<std::string, Icon> icons_;           // by icon name, aliases resolved
  std::map<std::string, std::string> byChars_;  // "1f431" style keys to icon names
};

// "U+1F431 U+FE0F" style text for messages.
std::string describeCodepoints(std::u32string_view codepoints);

}  // namespace assetgen
