#pragma once
// Writing a whole file and knowing it arrived: a full disk or a device that takes nothing shows
// only when the buffered bytes are flushed, so success is decided after the file is closed.
#include <string>
#include <string_view>

namespace playtree {

bool writeWhole(const std::string& path, std::string_view bytes);

}  // namespace playtree
