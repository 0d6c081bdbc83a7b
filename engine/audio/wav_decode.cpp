/*
 * Turns the bytes of a WAV file into interleaved 16-bit samples, or into words saying why it
 * cannot. A file is read whole, then decodeInto walks its chunks, keeps the format and any frame
 * count it meets, and ends at the first data chunk, which decodeData decodes. The format is
 * checked before a sample is touched, and the decoding steps lean on that check for their
 * divisions, array sizes and offsets. A problem travels up as a string, empty meaning success.
 * pcmWavBytes goes the other way and writes decoded samples as a plain WAV.
 */
#include "engine/audio/wav_decode.h"

#include "engine/audio/ima_adpcm_tables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <system_error>

#include "engine/core/byte_order.h"

namespace playtree {
namespace {

constexpr unsigned kPcm = 1, kFloat = 3, kImaAdpcm = 0x11, kExtensible = 0xFFFE;

struct Format {
  unsigned tag = 0, channels = 0, rate = 0, blockAlign = 0, bits = 0;
  unsigned samplesPerBlock = 0;  // IMA ADPCM's, when the format chunk says
};

// Returns why a format is refused, or an empty string. What passes has a block size above zero and
// 1 to 8 channels, so decodeData can divide by both and decodeImaBlock can keep its state in an
// array of eight.
std::string formatProblem(const Format& f) {
  if (f.tag != kPcm && f.tag != kFloat && f.tag != kImaAdpcm)
    return "its WAV encoding " + std::to_string(f.tag) + " is neither PCM nor IMA ADPCM";
  if (f.channels < 1 || f.channels > 8) return "it claims " + std::to_string(f.channels) + " channels";
  if (f.rate < 1000 || f.rate > 384000) return "it claims a rate of " + std::to_string(f.rate) + " a second";
  if (f.tag == kImaAdpcm) {
    // Four bits a sample, in blocks of a 4-byte header and whole 4-byte words per channel.
    if (f.bits != 4) return "it claims " + std::to_string(f.bits) + " bits an IMA ADPCM sample";
    if (f.blockAlign < 4 * f.channels || f.blockAlign % (4 * f.channels) != 0)
      return "its IMA ADPCM block size does not match its channels";
    // The header gives one sample a channel and each later byte two: a mono block of 256 bytes
    // holds (256 - 4) * 2 + 1 = 505 samples, and so does a stereo one of 512.
    const unsigned perBlock = (f.blockAlign - 4 * f.channels) * 2 / f.channels + 1;
    if (f.samplesPerBlock != 0 && f.samplesPerBlock != perBlock)
      return "its IMA ADPCM blocks claim " + std::to_string(f.samplesPerBlock) + " samples but hold " +
             std::to_string(perBlock);
    return {};
  }
  const bool known =
      f.tag == kFloat ? (f.bits == 32 || f.bits == 64) : (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
  if (!known) return "it claims " + std::to_string(f.bits) + " bits a sample";
  // A frame is packed without gaps, as pcmSample steps by bits / 8: 16-bit stereo must say 4
  // bytes, and 24-bit mono padded to 4 bytes is refused.
  if (f.blockAlign != f.channels * f.bits / 8) return "its frame size does not match its channels";
  return {};
}

// `at` is the first byte of the chunk's body. The caller has checked that the chunk has at least
// 16 bytes and that its first 40, or all of a shorter one, are in `b`; the reads past 16 test
// `length` first.
Format readFormat(std::string_view b, std::size_t at, std::uint64_t length) {
  Format f{littleEndian(b, at, 2),
           littleEndian(b, at + 2, 2),
           littleEndian(b, at + 4, 4),
           littleEndian(b, at + 12, 2),
           littleEndian(b, at + 14, 2)};
  // An extensible format names its encoding in the first two bytes of its sub-format.
  if (f.tag == kExtensible && length >= 40) f.tag = littleEndian(b, at + 24, 2);
  if (f.tag == kImaAdpcm && length >= 20 && littleEndian(b, at + 16, 2) >= 2)
    f.samplesPerBlock = littleEndian(b, at + 18, 2);
  return f;
}

std::int16_t pcmSample(const char* p, const Format& f) {
  auto byte = [&](int i) { return static_cast<unsigned char>(p[i]); };
  if (f.tag == kFloat) {
    double v;
    if (f.bits == 32) {
      // Copied out byte by byte because a sample may lie at an address not aligned for a float.
      float single;
      std::memcpy(&single, p, 4);
      v = single;
    } else {
      std::memcpy(&v, p, 8);
    }
    // The clamp lets NaN through and rounding it to an integer has no defined result, so it
    // becomes silence.
    if (std::isnan(v)) return 0;
    return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
  }
  // The top 16 bits of a wider sample; 8-bit samples are unsigned.
  if (f.bits == 8) return static_cast<std::int16_t>((byte(0) - 128) * 256);
  // The highest byte comes last: a 24-bit 0x123456 is stored as 56 34 12 and gives 0x1234, the low
  // byte being cut off, not rounded. One-byte samples have to be dealt with before this, or top -
  // 1 would be -1.
  const int top = static_cast<int>(f.bits / 8) - 1;
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(byte(top) << 8 | byte(top - 1)));
}

// The running state of one channel: each sample is a change from the one before, so nibbles must
// be fed in order, starting from the block header's values.
struct ImaChannel {
  int predictor = 0, index = 0;
  std::int16_t next(unsigned nibble) {
    const int step = kImaSteps[static_cast<std::size_t>(index)];
    // Bits 1, 2 and 4 add a quarter, a half and the whole of the step to an eighth of it; bit 8 is
    // the sign. With a step of 16, nibble 5 gives 2 + 4 + 16 = 22 and nibble 13 gives -22.
    int diff = step >> 3;
    if (nibble & 1) diff += step >> 2;
    if (nibble & 2) diff += step >> 1;
    if (nibble & 4) diff += step;
    predictor = std::clamp(predictor + ((nibble & 8) ? -diff : diff), -32768, 32767);
    // Changed after the step was used, so it takes effect from the next sample; the clamp keeps
    // the next table lookup in range.
    index = std::clamp(index + kImaIndexSteps[nibble], 0, 88);
    return static_cast<std::int16_t>(predictor);
  }
};

// One block (the last may be short): per channel a header of the first sample and the step
// index, then 4-byte words of eight samples, the channels' words in turn.
std::string decodeImaBlock(std::string_view block,
                           unsigned channels,
                           std::size_t number,
                           std::vector<std::int16_t>& out) {
  // The block must hold at least the 4 header bytes of each channel; decodeData passes no shorter
  // one.
  std::array<ImaChannel, 8> state;
  for (unsigned c = 0; c < channels; ++c) {
    // The cast restores the sign: the bytes FF FF mean -1, not 65535.
    state[c].predictor = static_cast<std::int16_t>(littleEndian(block, 4 * c, 2));
    state[c].index = static_cast<unsigned char>(block[4 * c + 2]);
    if (state[c].index > 88) return "its IMA ADPCM block " + std::to_string(number + 1) + " is damaged";
  }
  // Rounded down, so bytes that do not fill a word for every channel are dropped: a stereo block
  // of 20 bytes has (20 - 8) / 8 = 1 word a channel, hence 9 frames.
  const std::size_t words = (block.size() - 4 * channels) / (4 * channels);  // per channel
  const std::size_t first = out.size();
  out.resize(first + (1 + 8 * words) * channels);
  for (unsigned c = 0; c < channels; ++c) out[first + c] = static_cast<std::int16_t>(state[c].predictor);
  for (std::size_t w = 0; w < words; ++w)
    for (unsigned c = 0; c < channels; ++c) {
      const std::size_t at = 4 * channels + (w * channels + c) * 4;
      for (unsigned i = 0; i < 8; ++i) {
        const unsigned byte = static_cast<unsigned char>(block[at + i / 2]);
        // The low half of a byte is the earlier sample. Frame 0 came from the header, so word w
        // fills frames 1 + 8w to 8 + 8w.
        out[first + (1 + 8 * w + i) * channels + c] = state[c].next(i % 2 ? byte >> 4 : byte & 15);
      }
    }
  return {};
}

std::string tooLarge(std::uint64_t bytes) {
  return "it would take " + std::to_string(bytes >> 20) + " MB once decoded, more than " +
         std::to_string(kMostDecodedSoundBytes >> 20);
}

std::string decodeData(std::string_view data,
                       const Format& f,
                       std::optional<std::uint32_t> factFrames,
                       DecodedSound& sound) {
  if (f.tag == kImaAdpcm) {
    const std::size_t full = data.size() / f.blockAlign, rest = data.size() % f.blockAlign;
    const std::uint64_t perBlock = (f.blockAlign - 4 * f.channels) * 2 / f.channels + 1;
    // Counts a possible short block as a full one, so the limit is tested on an upper bound before
    // memory is reserved.
    if ((full + 1) * perBlock * f.channels * 2 > kMostDecodedSoundBytes)
      return tooLarge((full + 1) * perBlock * f.channels * 2);
    sound.samples.reserve((full + 1) * perBlock * f.channels);
    // A remainder too short for the headers is ignored. 1000 bytes of mono in 256-byte blocks make
    // 3 full blocks and one of 232 bytes: 3 * 505 + 457 = 1972 samples.
    for (std::size_t n = 0; n < full + (rest >= 4 * f.channels ? 1 : 0); ++n) {
      const std::string_view block = data.substr(n * f.blockAlign, f.blockAlign);
      if (std::string problem = decodeImaBlock(block, f.channels, n, sound.samples); !problem.empty()) return problem;
    }
    // The frames the encoder wrote, of the last block's padding.
    if (factFrames && *factFrames < sound.samples.size() / f.channels) sound.samples.resize(*factFrames * f.channels);
  } else {
    // Bytes after the last whole frame are dropped: 10 bytes of 16-bit stereo are 2 frames.
    const std::size_t frames = data.size() / f.blockAlign, width = f.bits / 8;
    if (frames * f.channels * 2 > kMostDecodedSoundBytes) return tooLarge(frames * f.channels * 2);
    sound.samples.resize(frames * f.channels);
    for (std::size_t s = 0; s < sound.samples.size(); ++s) sound.samples[s] = pcmSample(data.data() + s * width, f);
  }
  // Reached with no samples when the data is shorter than a frame or header, or the fact chunk
  // says 0 frames.
  if (sound.samples.empty()) return "it holds no sound";
  return {};
}

std::string decodeInto(std::string_view b, DecodedSound& sound) {
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return "it is no WAV sound";
  std::optional<Format> format;
  std::optional<std::uint32_t> factFrames;
  // Goes on while a chunk's 8-byte header fits, which also keeps the subtraction in the data
  // branch from going below zero.
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::string_view id = b.substr(at, 4);
    const std::uint64_t length = littleEndian(b, at + 4, 4);
    if (id == "fmt ") {
      if (length < 16 || at + 8 + std::min<std::uint64_t>(length, 40) > b.size())
        return "its format chunk is cut short";
      format = readFormat(b, at + 8, length);
      if (std::string problem = formatProblem(*format); !problem.empty()) return problem;
      sound.channels = format->channels;
      sound.rate = format->rate;
    } else if (id == "fact" && length >= 4 && at + 12 <= b.size()) {
      // Counts only when it stands before the data, since the data chunk ends the walk.
      factFrames = littleEndian(b, at + 8, 4);
    } else if (id == "data") {
      if (!format) return "its sound data comes before its format";
      if (length > b.size() - at - 8)
        return "it claims " + std::to_string(length) + " bytes of sound but holds " + std::to_string(b.size() - at - 8);
      if (length == 0) return "it holds no sound";
      return decodeData(b.substr(at + 8, length), *format, factFrames, sound);
    }
    // Chunks start at even offsets: one of 5 bytes moves on by 8 + 5 + 1 = 14. Without the pad
    // byte the next id would be read one byte off.
    at += 8 + length + (length & 1);
  }
  return format ? "it has no sound data" : "it has no format chunk";
}

// Appends the low `bytes` bytes of v, lowest first: 22050 (0x5622) in two bytes is 22 56.
void put(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(v >> (8 * i));
}

}  // namespace

DecodedSound decodeWav(std::string_view bytes) {
  DecodedSound sound;
  sound.problem = decodeInto(bytes, sound);
  // A damaged block can follow good ones; what they gave is dropped, so a refused sound has no
  // samples. Its channels and rate may still be set.
  if (!sound.problem.empty()) sound.samples = {};
  return sound;
}

DecodedSound decodeWavFile(const std::filesystem::path& file) {
  std::error_code ec;
  // With an error code, a missing file becomes a problem to report instead of an exception. The
  // size is judged before the buffer is allocated.
  const auto size = std::filesystem::file_size(file, ec);
  DecodedSound refused;
  if (ec) refused.problem = "it cannot be read";
  // No encoding read here takes less than half its decoded size: a larger file could never play.
  else if (size > 2 * kMostDecodedSoundBytes)
    refused.problem = "it is " + std::to_string(size >> 20) + " MB, more than a sound may be";
  if (!refused.problem.empty()) return refused;
  std::ifstream in(file, std::ios::binary);
  std::string bytes(size, '\0');
  // Also fails when the file could not be opened or is now shorter than its measured size. An
  // empty file passes and is refused by decodeWav.
  if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) {
    refused.problem = "it cannot be read";
    return refused;
  }
  return decodeWav(bytes);
}

std::string pcmWavBytes(const DecodedSound& sound) {
  const auto data = static_cast<std::uint32_t>(sound.samples.size() * 2);
  std::string out = "RIFF";
  out.reserve(44 + data);
  // This size counts what follows the first 8 bytes: the other 36 of the 44-byte header, and the
  // samples.
  put(out, 36 + data, 4);
  out += "WAVEfmt ";
  put(out, 16, 4);
  put(out, kPcm, 2);
  put(out, sound.channels, 2);
  put(out, sound.rate, 4);
  put(out, sound.rate * sound.channels * 2, 4);
  put(out, sound.channels * 2, 2);
  put(out, 16, 2);
  out += "data";
  put(out, data, 4);
  for (std::int16_t s : sound.samples) put(out, static_cast<std::uint16_t>(s), 2);
  return out;
}

}  // namespace playtree
