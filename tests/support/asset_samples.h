#pragma once
// Small asset files, sound and broken, written by tests: no large file is kept in the repository
// (a PNG claiming 30000x30000 is a header alone).
#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace playtree::testing {

inline std::string fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

inline std::string goodPng(int side = 8) {
  const auto file = std::filesystem::temp_directory_path() / ("playtree-sample-" + std::to_string(::getpid()) + ".png");
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 40, 255));
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
  std::string bytes = fileBytes(file);
  std::filesystem::remove(file);
  return bytes;
}

inline std::string bigEndian32(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

inline std::uint32_t crc32Of(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// A PNG's signature and header chunk alone (checksum right), claiming that size.
inline std::string pngHeaderOnly(std::uint32_t width, std::uint32_t height) {
  const std::string chunk = "IHDR" + bigEndian32(width) + bigEndian32(height) + std::string("\x08\x06\x00\x00\x00", 5);
  return std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian32(13) + chunk + bigEndian32(crc32Of(chunk));
}

inline std::string randomBytes(std::size_t size, unsigned seed = 7) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

inline std::string littleEndian(std::uint32_t v, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(v >> (8 * i));
  return out;
}

// A mono 16-bit WAV of `samples` silent samples; `claimedData` overrides the data chunk's length.
inline std::string wav(unsigned channels, std::uint32_t samples, std::int64_t claimedData = -1) {
  const std::uint32_t data = samples * 2 * (channels ? channels : 1);
  std::string fmt = "fmt " + littleEndian(16, 4) + littleEndian(1, 2) + littleEndian(channels, 2) +
                    littleEndian(22050, 4) + littleEndian(22050 * 2 * channels, 4) + littleEndian(2 * channels, 2) +
                    littleEndian(16, 2);
  std::string body = "WAVE" + fmt + "data" +
                     littleEndian(claimedData >= 0 ? static_cast<std::uint32_t>(claimedData) : data, 4) +
                     std::string(data, '\0');
  return "RIFF" + littleEndian(static_cast<std::uint32_t>(body.size()), 4) + body;
}

}  // namespace playtree::testing
