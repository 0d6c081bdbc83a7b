#pragma once
// Replaces a file so that a crash or a power cut at any moment leaves either the old file or the
// new one whole, never a mix: the text goes to a temporary file of its own beside it (a name no
// other save uses, made new, never through a symbolic link), which is flushed to the disk and
// then renamed over the old one; last the folder is flushed so that the rename is kept. What a
// crash leaves of a temporary file is removed by removeLeftovers() on the next start.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace playtree::profile {

enum class WriteStep { CreateTemporary, WriteText, FlushFile, Rename, FlushFolder };

// Runs the steps in order up to and including `last`: all of them unless a test stands for a crash
// after an earlier one. Empty, or what went wrong (the old file is then untouched).
std::string writeAtomically(const std::filesystem::path& file,
                            std::string_view text,
                            WriteStep last = WriteStep::FlushFolder);

// A new file at exactly that path, for writing: refused when anything is there already, a
// symbolic link included. The descriptor, or -1 with errno set.
int createNewFile(const std::filesystem::path& file);

// Whether `name` is one of the temporary files of `file` (`<file>.tmp` and `<file>.tmp.*`).
bool isTemporaryOf(const std::filesystem::path& file, const std::string& name);

// Removes every temporary file of `file` left in its folder; only while no save can be running
// (under the file's lock). The names removed.
std::vector<std::string> removeLeftovers(const std::filesystem::path& file);

}  // namespace playtree::profile
