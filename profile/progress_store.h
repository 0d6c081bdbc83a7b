#pragma once
// The levels the player has finished, kept in `progress.json` in the profile:
// `{"version": 1, "won": ["<scene path>", ...]}`, written again after each new win. Scene paths
// differ between editions, so each edition's progress is its own.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "engine/runtime/level_wins.h"
#include "profile/profile_file.h"

namespace playtree::profile {

class ProgressStore final : public LevelWins {
 public:
  // Without a folder nothing is kept past the run.
  ProgressStore(const std::optional<std::filesystem::path>& folder, Log& log);
  void load();
  void levelWon(std::string_view scenePath) override;
  bool isWon(std::string_view scenePath) const override;
  void clear();  // start again: nothing is won
  std::size_t wonCount() const { return won_.size(); }

 private:
  void save();

  ProfileFile file_;
  std::set<std::string, std::less<>> won_;  // sorted, so the file reads the same for the same wins
};

}  // namespace playtree::profile
