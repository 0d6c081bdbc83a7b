/*
 * Decides whether an asset's bytes can be decoded and answers with a text that completes a
 * sentence about the file, or with an empty string. The extension picks the check; sounds and
 * fonts go straight to the engine's own readers. Pictures pass through stages that must keep their
 * order: the header, then for a PNG the chunk walk, then the inflating of its pixels, which relies
 * on the lengths the walk has proved. The first problem found ends the check.
 */
#include "validation/asset_decode.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string_view>

#include "engine/assets/picture_check.h"
#include "engine/audio/wav_decode.h"
#include "engine/core/byte_order.h"
#include "engine/text/font_check.h"

namespace playtree::tools {
namespace {

// The size is capped at 256 MiB (256 << 20 bytes) before the buffer is allocated, so a huge file
// costs no memory. A short read counts as a failure, never as a shorter file.
std::optional<std::string> readWhole(const std::filesystem::path& file) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec || size > (256u << 20)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::string bytes(size, '\0');
  if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

// The IDAT stream must inflate to one filter byte and the packed pixels of every row.
std::string pngPixelProblem(std::string_view b, const PictureHeader& header) {
  // Fixed offsets into IHDR, the first chunk: 8 bytes of signature, 8 of length and type, then
  // width and height of 4 each put the depth at 24.
  const unsigned depth = static_cast<unsigned char>(b[24]), colour = static_cast<unsigned char>(b[25]);
  const unsigned interlace = static_cast<unsigned char>(b[28]);
  // A zero marks the numbers PNG leaves undefined, 1 and 5.
  const std::array<unsigned, 7> samples{1, 0, 3, 1, 2, 0, 4};  // per pixel, by colour type
  if (colour >= samples.size() || samples[colour] == 0)
    return "its PNG colour type " + std::to_string(colour) + " is unknown";
  // Rounded up to whole bytes, plus the filter byte: 10 one-bit grey pixels take (10 + 7) / 8 + 1
  // = 3 bytes.
  const std::uint64_t rowBytes = (header.width * samples[colour] * depth + 7) / 8 + 1;
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return "its pixels cannot be inflated";
  std::array<unsigned char, 16384> out;
  std::uint64_t inflated = 0;
  int status = Z_OK;
  bool ended = false;
  // Lengths are used unchecked here, so pngChunkProblem must have passed the same bytes first.
  for (std::size_t at = 8; at + 12 <= b.size() && !ended;) {
    const std::uint32_t length = bigEndian(b, at, 4);
    const std::string_view type = b.substr(at + 4, 4);
    // One zlib stream may run across several IDAT chunks, so z lives on between them.
    if (type == "IDAT" && status == Z_OK) {
      z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(b.data() + at + 8));
      z.avail_in = length;
      while (z.avail_in > 0 && status == Z_OK) {
        // The output is only counted, so each round overwrites the same buffer.
        z.next_out = out.data();
        z.avail_out = out.size();
        status = inflate(&z, Z_NO_FLUSH);
        inflated += out.size() - z.avail_out;
      }
    }
    ended = type == "IEND";
    at += 12 + length;
  }
  inflateEnd(&z);
  // zlib reports the end only after its closing checksum has matched.
  if (status != Z_STREAM_END) return "its pixels are cut short or damaged";
  // An interlaced picture's passes hold a little more than its rows; only the plain one is exact.
  if (interlace == 0 && inflated != rowBytes * header.height) return "its pixels do not fill its size";
  return {};
}

// Every chunk within the file with a right checksum, up to IEND.
std::string pngChunkProblem(std::string_view b) {
  for (std::size_t at = 8;;) {
    if (at + 12 > b.size()) return "it is cut short (no IEND chunk)";
    const std::uint32_t length = bigEndian(b, at, 4);
    // Subtracting is sound because the line above guarantees 12 bytes; the length is never added
    // before it is checked.
    if (length > b.size() - at - 12)
      return "it is cut short inside its \"" + std::string(b.substr(at + 4, 4)) + "\" chunk";
    const auto* data = reinterpret_cast<const Bytef*>(b.data() + at + 4);
    // The checksum covers type and data but not the length field, hence length + 4.
    if (crc32(0, data, length + 4) != bigEndian(b, at + 8 + length, 4))
      return "its \"" + std::string(b.substr(at + 4, 4)) + "\" chunk is damaged (wrong checksum)";
    if (b.substr(at + 4, 4) == "IEND") return {};
    at += 12 + length;
  }
}

// Only the file's extension is lowered, so the list must be lower case with its dot: "A.PNG"
// matches ".png".
bool hasExtension(const std::filesystem::path& file, std::initializer_list<std::string_view> extensions) {
  std::string ext = file.extension().string();
  std::transform(
      ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::find(extensions.begin(), extensions.end(), ext) != extensions.end();
}

}  // namespace

std::string pictureProblem(const std::filesystem::path& file) {
  if (std::string problem = pictureHeaderProblem(file); !problem.empty()) return problem;
  auto bytes = readWhole(file);
  if (!bytes) return "it cannot be read";
  const PictureHeader header = readPictureHeader(*bytes);
  // Other formats are judged by their header alone.
  if (header.format != "PNG") return {};
  if (std::string problem = pngChunkProblem(*bytes); !problem.empty()) return problem;
  return pngPixelProblem(*bytes, header);
}

std::string soundProblem(const std::filesystem::path& file) { return decodeWavFile(file).problem; }

std::string fontProblem(const std::filesystem::path& file) { return text::fontFileProblem(file); }

std::string assetContentProblem(const std::filesystem::path& file) {
  if (hasExtension(file, {".png", ".jpg", ".jpeg", ".gif", ".bmp", ".webp"})) return pictureProblem(file);
  if (hasExtension(file, {".wav", ".ogg", ".mp3", ".flac", ".opus"})) return soundProblem(file);
  if (hasExtension(file, {".ttf", ".otf", ".ttc"})) return fontProblem(file);
  return {};
}

}  // namespace playtree::tools
