#pragma once
// Small asset files, sound and broken, written by tests: no large file is kept in the repository
// (a PNG claiming 30000x30000 is a header alone).
#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/ima_adpcm_tables.h"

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

// `frames` frames of a tone, `channels` interleaved (each channel a little higher), 16-bit.
inline std::vector<std::int16_t> tone(unsigned channels, std::uint32_t frames) {
  std::vector<std::int16_t> out;
  for (std::uint32_t f = 0; f < frames; ++f)
    for (unsigned c = 0; c < channels; ++c)
      out.push_back(static_cast<std::int16_t>(9000 * std::sin(f * (0.05 + 0.02 * c)) + 3000 * std::sin(f * 0.31)));
  return out;
}

// The samples as IMA ADPCM in blocks of `blockAlign` bytes (the last one short), as an encoder
// tracking its decoder writes them, with the format's samples a block and a fact chunk.
inline std::string imaAdpcmWav(const std::vector<std::int16_t>& samples, unsigned channels, unsigned blockAlign = 256) {
  const unsigned perBlock = (blockAlign - 4 * channels) * 2 / channels + 1;
  const std::size_t frames = samples.size() / channels;
  std::vector<int> predictor(channels), index(channels, 0);
  auto encode = [&](unsigned c, int sample) {
    int diff = sample - predictor[c], code = diff < 0 ? 8 : 0, step = kImaSteps[index[c]];
    diff = std::abs(diff);
    for (int mask = 4; mask > 0; mask >>= 1, step >>= 1)
      if (diff >= step) code |= mask, diff -= step;
    step = kImaSteps[index[c]];
    int delta = step >> 3;
    if (code & 1) delta += step >> 2;
    if (code & 2) delta += step >> 1;
    if (code & 4) delta += step;
    predictor[c] = std::clamp(predictor[c] + ((code & 8) ? -delta : delta), -32768, 32767);
    index[c] = std::clamp(index[c] + kImaIndexSteps[code], 0, 88);
    return code;
  };
  std::string data;
  for (std::size_t first = 0; first < frames; first += perBlock) {
    const std::size_t count = std::min<std::size_t>(perBlock, frames - first);
    for (unsigned c = 0; c < channels; ++c) {
      predictor[c] = samples[first * channels + c];
      data += littleEndian(static_cast<std::uint16_t>(predictor[c]), 2) + static_cast<char>(index[c]) + '\0';
    }
    // Eight samples a channel a word; a short block's last word is padded with silence.
    for (std::size_t w = 0; 1 + 8 * w < count; ++w)
      for (unsigned c = 0; c < channels; ++c)
        for (int pair = 0; pair < 4; ++pair) {
          auto at = [&](int i) {
            const std::size_t f = first + 1 + 8 * w + 2 * pair + i;
            return f < first + count ? samples[f * channels + c] : predictor[c];
          };
          const int low = encode(c, at(0));
          data += static_cast<char>(low | encode(c, at(1)) << 4);
        }
  }
  std::string fmt = "fmt " + littleEndian(20, 4) + littleEndian(0x11, 2) + littleEndian(channels, 2) +
                    littleEndian(16000, 4) + littleEndian(16000 * blockAlign / perBlock, 4) +
                    littleEndian(blockAlign, 2) + littleEndian(4, 2) + littleEndian(2, 2) + littleEndian(perBlock, 2);
  std::string body = "WAVE" + fmt + "fact" + littleEndian(4, 4) + littleEndian(static_cast<std::uint32_t>(frames), 4) +
                     "data" + littleEndian(static_cast<std::uint32_t>(data.size()), 4) + data;
  if (data.size() % 2) body += '\0';
  return "RIFF" + littleEndian(static_cast<std::uint32_t>(body.size()), 4) + body;
}

struct SoundCase {
  const char* name;
  std::string bytes;
  const char* problem;  // a part of the reason it cannot be played; empty: it plays
};

// Sounds sound and broken, as validate and the game's sound loading both meet them.
inline std::vector<SoundCase> soundCases() {
  const std::string adpcm = imaAdpcmWav(tone(1, 3000), 1);
  std::string badStep = adpcm;
  badStep[badStep.find("data") + 8 + 2] = 100;  // the first block's step index, past the table
  return {
      {"good.wav", wav(1, 2000), ""},
      {"stereo.wav", wav(2, 2000), ""},
      {"adpcm.wav", adpcm, ""},
      {"adpcm_stereo.wav", imaAdpcmWav(tone(2, 3000), 2, 512), ""},
      {"garbage.wav", randomBytes(3000), "no WAV sound"},
      {"truncated.wav", wav(1, 2000).substr(0, 30), "format chunk is cut short"},
      {"cut.wav", wav(1, 2000).substr(0, 1000), "claims 4000 bytes of sound but holds 956"},
      {"silent.wav", wav(0, 2000), "claims 0 channels"},
      {"huge.wav", wav(1, 2000, 0xFFFFFFF0LL), "claims 4294967280 bytes of sound"},
      {"empty.wav", wav(1, 0), "holds no sound"},
      {"adpcm_damaged.wav", badStep, "IMA ADPCM block 1 is damaged"},
      {"music.ogg", "OggS" + randomBytes(500), "no WAV sound"},
  };
}

struct FontCase {
  const char* name;
  std::string bytes;
  const char* problem;  // a part of the reason it cannot be drawn with; empty: it can
};

// A font's bytes with one table's tag in its directory renamed, so the font seems to lack it.
inline std::string withTableRenamed(std::string font, const std::string& tag, const std::string& to) {
  const std::size_t tables = static_cast<unsigned char>(font[4]) << 8 | static_cast<unsigned char>(font[5]);
  for (std::size_t i = 0; i < tables; ++i)
    if (font.compare(12 + 16 * i, 4, tag) == 0) font.replace(12 + 16 * i, 4, to);
  return font;
}

// A font's bytes with one table's length in its directory cut to `length`.
inline std::string withTableCut(std::string font, const std::string& tag, std::uint32_t length) {
  const std::size_t tables = static_cast<unsigned char>(font[4]) << 8 | static_cast<unsigned char>(font[5]);
  for (std::size_t i = 0; i < tables; ++i)
    if (font.compare(12 + 16 * i, 4, tag) == 0) font.replace(12 + 16 * i + 12, 4, bigEndian32(length));
  return font;
}

// Fonts sound and broken, as validate and the game's font loading both meet them.
inline std::vector<FontCase> fontCases() {
  const std::string font = fileBytes("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf");
  const std::string noTables = std::string("\0\1\0\0", 4) + std::string(8, '\0');
  const std::string cutDirectory = std::string("\0\1\0\0\0\x14", 6) + std::string(94, '\0');
  return {
      {"good.ttf", font, ""},
      {"garbage.ttf", randomBytes(3000), "no TrueType or OpenType font"},
      {"truncated.ttf", font.substr(0, 2000), "table is cut short"},
      {"empty.ttf", "", "empty"},
      {"no_tables.ttf", noTables, "it has no tables"},
      {"cut_directory.ttf", cutDirectory, "table directory is cut short"},
      {"no_map.ttf", withTableRenamed(font, "cmap", "cmaq"), "it has no character map"},
      {"no_outlines.ttf", withTableRenamed(withTableRenamed(font, "glyf", "glyq"), "loca", "locq"), "it has no glyphs"},
      {"cut_outlines.ttf", withTableCut(font, "glyf", 8), "lies outside its glyph table"},
      {"cut_map.ttf", withTableCut(font, "cmap", 12), "its character map is cut short"},
      {"collection.ttc", "ttcf" + std::string("\0\1\0\0\0\0\0\0", 8), "its collection holds no font"},
  };
}

}  // namespace playtree::testing
