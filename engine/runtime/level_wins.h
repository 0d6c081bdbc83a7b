#pragma once
// The finished levels of this edition. The game provides one (`engine.provide<LevelWins>()`) that
// remembers them in the player's profile; activities report a win, level menus ask what is won.
// An engine without one remembers nothing.
#include <string_view>

namespace playtree {

class LevelWins {
 public:
  virtual ~LevelWins() = default;
  virtual void levelWon(std::string_view scenePath) = 0;
  virtual bool isWon(std::string_view scenePath) const = 0;
};

}  // namespace playtree
