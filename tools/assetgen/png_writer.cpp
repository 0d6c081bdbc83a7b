/*
 * Encodes an image through libpng's simplified API and turns a failed write into an exception
 * naming the path.
 */
#include "tools/assetgen/png_writer.h"

#include <png.h>

#include <stdexcept>
#include <string>

#include "tools/assetgen/files.h"

namespace assetgen {

void writePng(const std::filesystem::path& path, const Image& image) {
  if (image.width <= 0 || image.height <= 0)
    throw std::runtime_error("cannot write " + path.string() + ": the image is empty");
  makeParentFolders(path);
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  // The generator runs in every build: favour encoding speed over file size.
  png.flags = PNG_IMAGE_FLAG_FAST;
  // The stride counts components, four per pixel: a row 10 pixels wide has a stride of 40.
  const bool ok =
      png_image_write_to_file(&png, path.string().c_str(), 0, image.pixels.data(), image.width * 4, nullptr) != 0;
  // libpng leaves its error text in the struct, so it is copied and the struct released before
  // throwing.
  const std::string reason = png.message;
  png_image_free(&png);
  if (!ok) throw std::runtime_error("cannot write " + path.string() + ": " + reason);
}

}  // namespace assetgen
