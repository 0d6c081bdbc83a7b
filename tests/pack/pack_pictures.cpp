/*
 * Decodes PNG files with libpng's simplified API and sets up the engine for pack tests; both pixel
 * readers share one decoder, which reports failure as an empty vector.
 */
#include "tests/pack/pack_pictures.h"

#include <png.h>

#include "session/game_types.h"

namespace playtree::testing {
namespace {

// The file's pixels in libpng's `format`; empty when it cannot be read.
std::vector<std::uint8_t> readPixels(const std::string& file, std::uint32_t format, PictureSize& size) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, file.c_str())) return {};
  // Must be set between the two calls: PNG_IMAGE_SIZE and the finishing read both go by it, so a
  // 3x2 picture takes 12 bytes as GA, 18 as RGB.
  png.format = format;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) return {};
  size = {static_cast<int>(png.width), static_cast<int>(png.height)};
  return pixels;
}

}  // namespace

PictureSize pngSize(const std::string& file) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, file.c_str())) return {};
  PictureSize size{static_cast<int>(png.width), static_cast<int>(png.height)};
  // Only the header was read, so libpng's state is released here rather than by a finishing read.
  png_image_free(&png);
  return size;
}

Alpha readAlpha(const std::string& file) {
  PictureSize size;
  const std::vector<std::uint8_t> ga = readPixels(file, PNG_FORMAT_GA, size);
  Alpha out;
  if (ga.empty()) return out;
  out.w = size.w, out.h = size.h;
  // Bytes alternate grey, alpha: two pixels give four bytes, of which 1 and 3 are kept.
  for (std::size_t i = 1; i < ga.size(); i += 2) out.a.push_back(ga[i]);
  return out;
}

Rgb readRgb(const std::string& file) {
  PictureSize size;
  Rgb out;
  out.p = readPixels(file, PNG_FORMAT_RGB, size);
  if (!out.p.empty()) out.w = size.w, out.h = size.h;
  return out;
}

// Members are built in declaration order, so trace_ and audio_ exist before engine_ receives them.
PackEngine::PackEngine(int width, int height)
    : engine_(app::gameTypes(), EngineConfig{PLAYTREE_PACK_DIR, Platform::Linux, 1, width, height}, audio_, trace_) {
  engine_.log().setQuiet(true);
}

}  // namespace playtree::testing
