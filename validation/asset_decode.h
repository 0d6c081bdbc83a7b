#pragma once
// What `playtree validate` finds wrong in an asset's contents, so that a file the game could not
// decode is named before a child meets the placeholder or the silence. Which check a file gets
// goes by its extension: pictures (.png .jpg .jpeg .gif .bmp .webp: the header's size within the
// game's bounds, and a PNG's chunks and pixels), sounds (.wav, and .ogg .mp3 .flac .opus, which
// the game does not play: decoded by the game's own reader, engine/audio/wav_decode.h) and fonts
// (.ttf .otf .ttc: opened and asked for a glyph by the game's own check, engine/text/font_check.h).
// Empty when the file is sound, or of a kind these checks do not read.
#include <filesystem>
#include <string>

namespace playtree::tools {

std::string assetContentProblem(const std::filesystem::path& file);

std::string pictureProblem(const std::filesystem::path& file);
std::string soundProblem(const std::filesystem::path& file);
std::string fontProblem(const std::filesystem::path& file);

}  // namespace playtree::tools
