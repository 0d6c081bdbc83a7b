#pragma once
// What a picture file claims before any decoder reads it: its format and size from the header
// alone (PNG, JPEG, GIF, BMP, WebP), and whether the game may decode it at all. A picture over
// 8192 pixels a side or 64 megapixels is refused: decoding one would cost gigabytes, or crash
// the decoder.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace playtree {

inline constexpr std::int64_t kPictureSideLimit = 8192;
inline constexpr std::int64_t kPicturePixelLimit = 64'000'000;

struct PictureHeader {
  std::string format;  // "PNG", ...; empty when the header is not one the game reads
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// From the first bytes of a file (a few hundred; a JPEG may need more, up to its frame header).
PictureHeader readPictureHeader(std::string_view bytes);

// What stops the game from decoding the file, or empty: unreadable, no header it knows, no size,
// or over the bounds above.
std::string pictureHeaderProblem(const std::filesystem::path& file);

}  // namespace playtree
