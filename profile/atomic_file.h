#pragma once
// Replaces a file so that a crash or a power cut at any moment leaves either the old file or the
// new one whole, never a mix: the text goes to a temporary file beside it, which is flushed to the
// disk and then renamed over the old one; last the folder is flushed so that the rename is kept.
#include <filesystem>
#include <string>
#include <string_view>

namespace playtree::profile {

enum class WriteStep { CreateTemporary, WriteText, FlushFile, Rename, FlushFolder };

// Runs the steps in order up to and including `last`: all of them unless a test stands for a crash
// after an earlier one. Empty, or what went wrong (the old file is then untouched).
std::string writeAtomically(const std::filesystem::path& file,
                            std::string_view text,
                            WriteStep last = WriteStep::FlushFolder);

std::filesystem::path temporaryFileFor(const std::filesystem::path& file);

}  // namespace playtree::profile
