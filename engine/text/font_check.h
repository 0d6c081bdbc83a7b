#pragma once
// Opens a font file as text drawing will and asks it for a glyph: the table directory (of the
// face asked for, in a collection) within the file, a head, a glyph count, a Unicode character
// map, and the outline its first character leads to (TrueType, CFF) within its table. The game
// checks every font so before handing it to the rasteriser, and `playtree validate` reports what
// this finds, so a font validate passes is one the game draws with and one it refuses is named
// by the game too. Free of SDL: the headless program's validate uses it. It reads only the
// pieces it checks, so a large collection costs a few small reads.
#include <filesystem>
#include <string>

namespace playtree::text {

// Why the face cannot be drawn with; empty when it can.
std::string fontFileProblem(const std::filesystem::path& file, long face = 0);

}  // namespace playtree::text
