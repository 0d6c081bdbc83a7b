/*
 * Maps platform names to Platform values through one table, matching the text exactly, so "Linux"
 * with a capital is not found.
 */
#include "engine/runtime/platform.h"

#include <array>
#include <utility>

namespace playtree {
namespace {

constexpr std::array<std::pair<Platform, std::string_view>, 6> kNames{{
    {Platform::Android, "android"},
    {Platform::IOS, "ios"},
    {Platform::Windows, "windows"},
    {Platform::WindowsEditor, "windows-editor"},
    {Platform::Linux, "linux"},
    {Platform::MacOS, "macos"},
}};

}  // namespace

// Callers must handle nullopt, which an unknown or empty name gives.
std::optional<Platform> platformFromName(std::string_view name) {
  for (auto& [platform, text] : kNames)
    if (text == name) return platform;
  return std::nullopt;
}

bool isPhone(Platform platform) { return platform == Platform::Android || platform == Platform::IOS; }

}  // namespace playtree
