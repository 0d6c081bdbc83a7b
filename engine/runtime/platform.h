#pragma once
// The platforms the game knows, by the names the command line uses.
#include <optional>
#include <string_view>

namespace playtree {

enum class Platform { Android, IOS, Windows, WindowsEditor, Linux, MacOS };

std::optional<Platform> platformFromName(std::string_view name);
bool isPhone(Platform platform);  // touch input, phone back key

}  // namespace playtree
