// Writing output files; every failure throws an error that names the file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace assetgen {

void makeParentFolders(const std::filesystem::path& path);

// Creates the parent folders, then writes the bytes, replacing any earlier file.
void writeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
void writeTextFile(const std::filesystem::path& path, const std::string& text);

}  // namespace assetgen
