#pragma once
// The bare name of a scene: the last component of its path, the name that designates the same
// scene on its own ("Paint Book 2d/Scenes/Draw1" is "Draw1").
#include <string_view>

namespace playtree {

constexpr std::string_view bareSceneName(std::string_view scenePath) {
  const auto slash = scenePath.rfind('/');
  return slash == std::string_view::npos ? scenePath : scenePath.substr(slash + 1);
}

}  // namespace playtree
