// The pictures a child recognises, each drawn from one colour emoji.
#pragma once

#include <span>
#include <string_view>

namespace assetgen {

struct PictureRow {
  std::string_view name;      // file stem under pictures/
  std::string_view theme;     // grouping for the content builder
  std::u32string_view emoji;  // code point sequence
};

std::span<const PictureRow> pictureTable();

// The row with that name, or nullptr.
const PictureRow* findPicture(std::string_view name);

}  // namespace assetgen
