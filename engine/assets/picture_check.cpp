/*
 * Judges a picture from its first 64 KiB without decoding it. The leading bytes pick the format,
 * and JPEG and WebP go on to helpers because their size has no single fixed place. An empty format
 * means the header was not understood, and the first check that fails gives the text returned.
 */
#include "engine/assets/picture_check.h"

#include <fstream>
#include <optional>

#include "engine/core/byte_order.h"

namespace playtree {
namespace {

bool startsWith(std::string_view b, std::string_view prefix, std::size_t at = 0) {
  return b.size() >= at + prefix.size() && b.substr(at, prefix.size()) == prefix;
}

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

PictureHeader jpegHeader(std::string_view b) {
  // Markers from the start of image to the first frame header, which holds the size.
  std::size_t at = 2;
  while (at + 4 <= b.size()) {
    if (static_cast<unsigned char>(b[at]) != 0xFF) return {};
    const unsigned marker = static_cast<unsigned char>(b[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    // The length counts its own two bytes but not the marker's two: a segment at 2 with length 16
    // puts the next marker at 20.
    const std::uint32_t length = bigEndian(b, at + 2, 2);
    // C4, C8 and CC lie within the frame range but are not frame headers.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (at + 9 > b.size()) return {};
      // Height is stored before width.
      return {"JPEG", bigEndian(b, at + 7, 2), bigEndian(b, at + 5, 2)};
    }
    if (length < 2) return {};
    at += 2 + length;
  }
  return {};
}

PictureHeader webpHeader(std::string_view b) {
  if (startsWith(b, "VP8 ", 12) && b.size() >= 30)
    return {"WebP", littleEndian(b, 26, 2) & 0x3FFF, littleEndian(b, 28, 2) & 0x3FFF};
  if (startsWith(b, "VP8L", 12) && b.size() >= 25) {
    // Two 14-bit fields, each holding the size minus one: 639 in the low bits means a width of
    // 640.
    const std::uint32_t bits = littleEndian(b, 21, 4);
    return {"WebP", (bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1};
  }
  if (startsWith(b, "VP8X", 12) && b.size() >= 30)
    return {"WebP", littleEndian(b, 24, 3) + 1LL, littleEndian(b, 27, 3) + 1LL};
  return {};
}

std::optional<std::string> readBytes(const std::filesystem::path& file, std::size_t most) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes(most, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(most));
  if (in.bad()) return std::nullopt;
  // A file shorter than the limit ends the read early without setting bad(), so the buffer is cut
  // to what arrived.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

}  // namespace

PictureHeader readPictureHeader(std::string_view b) {
  if (startsWith(b, kPngSignature) && startsWith(b, "IHDR", 12) && b.size() >= 24)
    return {"PNG", bigEndian(b, 16, 4), bigEndian(b, 20, 4)};
  if (startsWith(b, "\xFF\xD8")) return jpegHeader(b);
  if ((startsWith(b, "GIF87a") || startsWith(b, "GIF89a")) && b.size() >= 10)
    return {"GIF", littleEndian(b, 6, 2), littleEndian(b, 8, 2)};
  if (startsWith(b, "BM") && b.size() >= 26) {
    // A negative height marks rows stored top down; widening before negating keeps the lowest
    // 32-bit value from overflowing.
    const auto height = static_cast<std::int32_t>(littleEndian(b, 22, 4));
    return {"BMP",
            static_cast<std::int32_t>(littleEndian(b, 18, 4)),
            height < 0 ? -static_cast<std::int64_t>(height) : height};
  }
  if (startsWith(b, "RIFF") && startsWith(b, "WEBP", 8)) return webpHeader(b);
  return {};
}

std::string pictureHeaderProblem(const std::filesystem::path& file) {
  auto bytes = readBytes(file, 1 << 16);
  if (!bytes) return "it cannot be read";
  const PictureHeader header = readPictureHeader(*bytes);
  if (header.format.empty()) return "it is no PNG, JPEG, GIF, BMP or WebP picture";
  if (header.width <= 0 || header.height <= 0) return "its " + header.format + " header gives no size";
  const std::string size = std::to_string(header.width) + "x" + std::to_string(header.height);
  if (header.width > kPictureSideLimit || header.height > kPictureSideLimit)
    return "it is " + size + " pixels, more than " + std::to_string(kPictureSideLimit) + " a side";
  // The side check comes first, so this product cannot overflow. 8192x8192 passes that check but
  // is 67,108,864 pixels, and is refused here.
  if (header.width * header.height > kPicturePixelLimit)
    return "it is " + size + " pixels, more than " + std::to_string(kPicturePixelLimit / 1000000) + " megapixels";
  return {};
}

}  // namespace playtree
