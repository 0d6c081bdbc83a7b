#pragma once
// A whole content pack in one byte string, so a fuzzer can mutate it: each file starts with a
// line `@@ <path under the root>` and runs to the next such line. A line `@> <path> <target>`
// makes a symbolic link to a path within the pack. Paths that would leave the root are skipped.
#include <filesystem>
#include <string_view>

namespace playtree::fuzz {

// Empties `root` and writes the pack's files into it.
void unpackArchive(std::string_view archive, const std::filesystem::path& root);

}  // namespace playtree::fuzz
