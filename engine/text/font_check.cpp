/*
 * Walks a font file from its header down to one glyph's outline and returns the first problem met
 * as a phrase, or an empty string when it meets none. fontFileProblem finds the table directory,
 * faceProblem gathers the tables and checks them, and unicodeMap and firstGlyph choose the glyph
 * that trueTypeGlyph or cffGlyph then looks up. Offsets and lengths come from the file itself, so
 * reads go through FontBytes, which refuses a range outside the file, and inside a table through
 * tableBytes, which also refuses one outside that table. A single FontBytes, holding the open
 * stream, is passed by reference through the whole walk.
 */
#include "engine/text/font_check.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/core/byte_order.h"

namespace playtree::text {
namespace {

// Pieces of the file by offset, each read when asked for and only when within the file.
class FontBytes {
 public:
  explicit FontBytes(const std::filesystem::path& file) : in_(file, std::ios::binary) {
    std::error_code ec;
    size_ = std::filesystem::file_size(file, ec);
    // file_size returns a huge value on error, so the size is set back to 0; readable() is then
    // false and the walk never starts.
    if (ec || !in_) size_ = 0;
  }
  bool readable() const { return size_ > 0; }
  std::uint64_t size() const { return size_; }
  // Compares by subtraction because at + length could wrap round; the first test keeps size_ - at
  // from going below zero. In a file of 100 bytes, 20 bytes at 90 fail since 20 > 10, while 10
  // bytes pass.
  bool within(std::uint64_t at, std::uint64_t length) const { return at <= size_ && length <= size_ - at; }
  std::optional<std::string> read(std::uint64_t at, std::uint64_t length) {
    if (!within(at, length)) return std::nullopt;
    // Allocated only after the range check, so a length claimed by the file cannot ask for more
    // memory than the file's own size.
    std::string bytes(length, '\0');
    // An earlier short read leaves the stream in a failed state, in which later reads would fail
    // too.
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(at));
    if (!in_.read(bytes.data(), static_cast<std::streamsize>(length))) return std::nullopt;
    return bytes;
  }

 private:
  std::ifstream in_;
  std::uint64_t size_ = 0;
};

// The offset counts from the start of the file, even for a face inside a collection.
struct Table {
  std::uint64_t offset = 0, length = 0;
};

// A checked step: the problem, or nothing and the result filled in.
using Problem = std::string;

// Reads a 12-byte head and then 16 bytes a table, so two tables after a directory at 0 take bytes
// 12 to 43. On a problem `tables` may be partly filled, and the caller must not go on with it.
Problem readDirectory(FontBytes& bytes, std::uint64_t at, std::map<std::string, Table>& tables) {
  auto head = bytes.read(at, 12);
  if (!head) return "it is cut short";
  const std::uint32_t version = bigEndian(*head, 0, 4);
  if (version != 0x00010000 && version != 0x4F54544F && version != 0x74727565)
    return "it is no TrueType or OpenType font";
  const unsigned count = bigEndian(*head, 4, 2);
  if (count == 0) return "it has no tables";
  auto records = bytes.read(at + 12, 16ull * count);
  if (!records) return "its table directory is cut short";
  for (unsigned i = 0; i < count; ++i) {
    const std::string tag = records->substr(16 * i, 4);
    const Table t{bigEndian(*records, 16 * i + 8, 4), bigEndian(*records, 16 * i + 12, 4)};
    if (!bytes.within(t.offset, t.length)) return "its \"" + tag + "\" table is cut short";
    // When a tag occurs twice, emplace keeps the first record and ignores the later one.
    tables.emplace(tag, t);
  }
  return {};
}

// `from` counts from the table's start. Staying within the file is not enough here: a range
// running past this table would read a neighbour's bytes as its own.
std::optional<std::string> tableBytes(FontBytes& bytes, const Table& t, std::uint64_t from, std::uint64_t length) {
  if (from > t.length || length > t.length - from) return std::nullopt;
  return bytes.read(t.offset + from, length);
}

// The first character of a Unicode map of format 4 or 12, and the glyph it leads to.
Problem firstGlyph(std::string_view map, unsigned& glyph) {
  const std::string cut = "its character map is cut short";
  if (map.size() < 4) return cut;
  const unsigned format = bigEndian(map, 0, 2);
  if (format == 12) {
    if (map.size() < 16) return cut;
    const std::uint32_t groups = bigEndian(map, 12, 4);
    if (groups == 0) return "its character map holds no character";
    if (map.size() - 16 < 12ull * groups) return cut;
    // A group is 12 bytes with its first glyph in the last four, and the groups start at byte 16,
    // so this is the glyph of the first group's first character.
    glyph = bigEndian(map, 16 + 8, 4);
    return {};
  }
  if (format != 4) return "its character map's format " + std::to_string(format) + " is not read";
  if (map.size() < 14) return cut;
  // The file stores twice the number of segments, hence the halving.
  const std::size_t segments = bigEndian(map, 6, 2) / 2;
  if (segments == 0 || map.size() < 16 + 8 * segments) return cut;
  // Four parallel arrays of 2-byte values follow one another, with 2 spare bytes after the first.
  // Two segments give ends 14, starts 20, deltas 24 and ranges 28, finishing at 32, which is the
  // 16 + 8 * segments tested above.
  const std::size_t ends = 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments;
  const std::size_t ranges = deltas + 2 * segments;
  for (std::size_t s = 0; s < segments; ++s) {
    const unsigned start = bigEndian(map, starts + 2 * s, 2), end = bigEndian(map, ends + 2 * s, 2);
    // Passes over the closing segment at 0xFFFF, which stands for no real character, and segments
    // whose bounds are reversed.
    if (start == 0xFFFF || start > end) continue;
    const unsigned delta = bigEndian(map, deltas + 2 * s, 2), range = bigEndian(map, ranges + 2 * s, 2);
    if (range == 0) {
      // The sum is taken modulo 65536, which lets a delta act as a negative number: start 0x20
      // with delta 0xFFE3 gives 0x10003, masked to glyph 3.
      glyph = (start + delta) & 0xFFFF;
      return {};
    }
    // The range value counts bytes from its own place in the array, not from the start of the map.
    // With two segments, segment 0 and range 4 lead to 28 + 0 + 4 = 32, just past the arrays.
    const std::size_t at = ranges + 2 * s + range;  // the glyph of `start`, as the format counts
    if (at + 2 > map.size()) return cut;
    const unsigned found = bigEndian(map, at, 2);
    // Zero means no glyph and must stay zero; adding the delta would turn it into a glyph number
    // that faceProblem could accept.
    glyph = found == 0 ? 0 : (found + delta) & 0xFFFF;
    return {};
  }
  return "its character map holds no character";
}

// Copies the best usable map into `map`, untouched on a problem. The length is the one the map
// claims, so a claim of 0 passes here with an empty string and is refused by firstGlyph as cut
// short.
Problem unicodeMap(FontBytes& bytes, const Table& cmap, std::string& map) {
  auto header = tableBytes(bytes, cmap, 0, 4);
  if (!header) return "its character map is cut short";
  const unsigned count = bigEndian(*header, 2, 2);
  auto records = tableBytes(bytes, cmap, 4, 8ull * count);
  if (!records) return "its character map is cut short";
  // Full Unicode first, then the Basic Multilingual Plane, then a symbol font's own.
  constexpr std::array<std::pair<unsigned, unsigned>, 7> kPreferred{
      {{3, 10}, {0, 6}, {0, 4}, {3, 1}, {0, 3}, {0, 0}, {3, 0}}};
  // Preference is the outer loop, so it outranks file order: with records {0, 3} and then {3, 10},
  // the second is tried first.
  for (auto [platform, encoding] : kPreferred)
    for (unsigned i = 0; i < count; ++i) {
      if (bigEndian(*records, 8 * i, 2) != platform || bigEndian(*records, 8 * i + 2, 2) != encoding) continue;
      const std::uint64_t at = bigEndian(*records, 8 * i + 4, 4);
      // Eight bytes cover the length field of both formats: 2 bytes at offset 2 in format 4, 4
      // bytes at offset 4 in format 12.
      auto format = tableBytes(bytes, cmap, at, 8);
      if (!format) return "its character map is cut short";
      const unsigned kind = bigEndian(*format, 0, 2);
      // A map in another format is passed over rather than refused, since a less preferred record
      // may still lead to a readable one.
      if (kind != 4 && kind != 12) continue;
      const std::uint64_t length = kind == 4 ? bigEndian(*format, 2, 2) : bigEndian(*format, 4, 4);
      auto whole = tableBytes(bytes, cmap, at, length);
      if (!whole) return "its character map is cut short";
      map = std::move(*whole);
      return {};
    }
  return "its character map has no Unicode table";
}

// A TrueType outline: its place in the location table, within the glyph table, with a header.
Problem trueTypeGlyph(FontBytes& bytes, const Table& loca, const Table& glyf, unsigned glyph, bool longOffsets) {
  const unsigned width = longOffsets ? 4 : 2;
  // Reads two neighbouring entries, because a glyph ends where the next one starts; the location
  // table therefore needs one entry more than there are glyphs.
  auto place = tableBytes(bytes, loca, static_cast<std::uint64_t>(glyph) * width, 2ull * width);
  if (!place) return "its glyph locations are cut short";
  // Short entries store half the real offset. Glyph 5 reads bytes 10 to 13, and entries 100 and
  // 150 there mean bytes 200 to 300 of the glyph table.
  const std::uint64_t scale = longOffsets ? 1 : 2;
  const std::uint64_t from = bigEndian(*place, 0, width) * scale, to = bigEndian(*place, width, width) * scale;
  if (from > to || to > glyf.length) return "its glyph " + std::to_string(glyph) + " lies outside its glyph table";
  if (from == to) return {};  // no outline, as a space has none
  auto header = tableBytes(bytes, glyf, from, 10);
  if (!header || to - from < 10) return "its glyph " + std::to_string(glyph) + " is cut short";
  const auto contours = static_cast<std::int16_t>(bigEndian(*header, 0, 2));
  const auto xMin = static_cast<std::int16_t>(bigEndian(*header, 2, 2)),
             xMax = static_cast<std::int16_t>(bigEndian(*header, 6, 2));
  // A contour count of -1 marks a glyph composed of others, so only lower values are refused.
  if (contours < -1 || xMin > xMax) return "its glyph " + std::to_string(glyph) + " is damaged";
  return {};
}

// A CFF INDEX at `at` of the table: its count, and the start and end of item `item`.
struct IndexItem {
  std::uint64_t count = 0, from = 0, to = 0, end = 0;  // end: where the INDEX ends
};

std::optional<IndexItem> indexItem(FontBytes& bytes, const Table& cff, std::uint64_t at, std::uint64_t item) {
  auto head = tableBytes(bytes, cff, at, 3);
  if (!head) return std::nullopt;
  IndexItem out;
  out.count = bigEndian(*head, 0, 2);
  const unsigned size = static_cast<unsigned char>((*head)[2]);
  // An empty INDEX fails here too, since no item is below a count of 0.
  if (size < 1 || size > 4 || item >= out.count) return std::nullopt;
  auto offsets = tableBytes(bytes, cff, at + 3 + item * size, 2ull * size);
  auto last = tableBytes(bytes, cff, at + 3 + out.count * size, size);
  if (!offsets || !last) return std::nullopt;
  // Offset 1 is the first data byte, hence the - 1. With `at` 4, one item and 1-byte offsets, the
  // offsets sit at 7 and 8 and `data` is 8, so offsets 1 and 11 give an item from 9 to 19.
  const std::uint64_t data = at + 3 + (out.count + 1) * size - 1;  // offsets count from 1
  out.from = data + bigEndian(*offsets, 0, size), out.to = data + bigEndian(*offsets, size, size);
  out.end = data + bigEndian(*last, 0, size);
  if (out.from > out.to || out.to > out.end || out.end > cff.length) return std::nullopt;
  return out;
}

// The CharStrings offset (operator 17) of a Top DICT.
std::optional<std::uint64_t> charStringsOffset(std::string_view dict) {
  std::int64_t operand = -1;  // the last operand; -1 when there is none
  for (std::size_t i = 0; i < dict.size();) {
    const unsigned b = static_cast<unsigned char>(dict[i]);
    if (b == 17) return operand > 0 ? std::optional<std::uint64_t>(operand) : std::nullopt;
    if (b <= 21) {
      // Operator 12 takes a second byte, which must be skipped with it: in the pair 12, 17 the 17
      // is not CharStrings.
      i += b == 12 ? 2 : 1, operand = -1;
    } else if (b == 28 && i + 3 <= dict.size()) {
      operand = static_cast<std::int16_t>(bigEndian(dict, i + 1, 2)), i += 3;
    } else if (b == 29 && i + 5 <= dict.size()) {
      operand = static_cast<std::int32_t>(bigEndian(dict, i + 1, 4)), i += 5;
    } else if (b == 30) {
      // A real number is packed two digits a byte and ends at the first byte with a half equal to
      // 15. It cannot be an offset, so it is skipped and the operand forgotten.
      for (++i; i < dict.size() && (static_cast<unsigned char>(dict[i]) & 0x0F) != 0x0F &&
                (static_cast<unsigned char>(dict[i]) >> 4) != 0x0F;
           ++i) {}
      ++i, operand = -1;
    } else if (b >= 32 && b <= 246) {
      operand = static_cast<std::int64_t>(b) - 139, ++i;
    } else if (b >= 247 && b <= 254 && i + 2 <= dict.size()) {
      const unsigned next = static_cast<unsigned char>(dict[i + 1]);
      // Two-byte numbers continue the one-byte range of -107 to 107: 247 followed by 0 is 108, and
      // 251 followed by 0 is -108.
      operand = b <= 250 ? (b - 247) * 256 + next + 108 : -static_cast<std::int64_t>((b - 251) * 256 + next) - 108;
      i += 2;
    } else {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// A CFF outline: the Top DICT's CharStrings INDEX holds the glyph's charstring within the table.
Problem cffGlyph(FontBytes& bytes, const Table& cff, unsigned glyph) {
  const std::string damaged = "its CFF outlines are damaged";
  auto header = tableBytes(bytes, cff, 0, 4);
  if (!header || (*header)[0] != 1) return damaged;
  auto names = indexItem(bytes, cff, static_cast<unsigned char>((*header)[2]), 0);
  if (!names) return damaged;
  // The Top DICT INDEX starts right where the name INDEX ends; its place is stored nowhere, so the
  // names must be read first.
  auto top = indexItem(bytes, cff, names->end, 0);
  if (!top) return damaged;
  auto dict = tableBytes(bytes, cff, top->from, top->to - top->from);
  auto charStrings = dict ? charStringsOffset(*dict) : std::nullopt;
  if (!charStrings) return damaged;
  auto outline = indexItem(bytes, cff, *charStrings, glyph);
  if (!outline || outline->to == outline->from) return "its glyph " + std::to_string(glyph) + " has no CFF outline";
  return {};
}

Problem faceProblem(FontBytes& bytes, std::uint64_t directory) {
  std::map<std::string, Table> tables;
  if (Problem p = readDirectory(bytes, directory, tables); !p.empty()) return p;
  // The tag is looked up with count first, because operator[] alone would add an empty table for a
  // missing one. The pointers stay good since a std::map does not move its entries.
  auto table = [&](const char* tag) { return tables.count(tag) ? &tables[tag] : nullptr; };
  if (!table("cmap")) return "it has no character map";
  const Table *head = table("head"), *maxp = table("maxp");
  if (!head) return "it has no \"head\" table";
  if (!maxp) return "it has no \"maxp\" table";
  auto headBytes = tableBytes(bytes, *head, 0, 54);
  auto maxpBytes = tableBytes(bytes, *maxp, 0, 6);
  if (!headBytes) return "its \"head\" table is cut short";
  if (!maxpBytes) return "its \"maxp\" table is cut short";
  const unsigned unitsPerEm = bigEndian(*headBytes, 18, 2), glyphs = bigEndian(*maxpBytes, 4, 2);
  if (unitsPerEm < 16 || unitsPerEm > 16384) return "it claims " + std::to_string(unitsPerEm) + " units an em";
  if (glyphs == 0) return "it has no glyphs";
  std::string map;
  if (Problem p = unicodeMap(bytes, *table("cmap"), map); !p.empty()) return p;
  unsigned glyph = 0;
  if (Problem p = firstGlyph(map, glyph); !p.empty()) return p;
  // Glyph 0 is the one drawn for missing characters, so a map leading there counts as having no
  // glyph.
  if (glyph == 0) return "its character map leads to no glyph";
  // Glyphs number from 0, so with 100 of them glyph 99 passes and 100 is refused.
  if (glyph >= glyphs)
    return "its character map leads to glyph " + std::to_string(glyph) + " of " + std::to_string(glyphs);
  // Both tables are needed for a TrueType outline; with one alone the checks go on to the other
  // kinds.
  if (const Table* loca = table("loca"), *glyf = table("glyf"); loca && glyf)
    return trueTypeGlyph(bytes, *loca, *glyf, glyph, bigEndian(*headBytes, 50, 2) != 0);
  if (const Table* cff = table("CFF ")) return cffGlyph(bytes, *cff, glyph);
  // CFF2 and bitmap glyphs (colour emoji) are taken on their glyph count.
  if (table("CFF2") || table("CBDT") || table("sbix")) return {};
  return "it has no glyphs";
}

}  // namespace

std::string fontFileProblem(const std::filesystem::path& file, long face) {
  FontBytes bytes(file);
  if (!bytes.readable()) return "it is empty or cannot be read";
  auto tag = bytes.read(0, 4);
  if (!tag) return "it is cut short";
  // A file that is not a collection has a single face, numbered 0, with its directory at the
  // start.
  if (*tag != "ttcf") return face == 0 ? faceProblem(bytes, 0) : "it is no font collection";
  auto header = bytes.read(0, 12);
  if (!header) return "its collection is cut short";
  const std::uint32_t faces = bigEndian(*header, 8, 4);
  if (faces == 0) return "its collection holds no font";
  if (face < 0 || static_cast<std::uint64_t>(face) >= faces)
    return "its collection holds no face " + std::to_string(face);
  // Directory offsets follow the 12-byte header, 4 bytes a face, so that of face 2 is at byte 20.
  auto offset = bytes.read(12 + 4ull * static_cast<std::uint64_t>(face), 4);
  if (!offset) return "its collection is cut short";
  return faceProblem(bytes, bigEndian(*offset, 0, 4));
}

}  // namespace playtree::text
