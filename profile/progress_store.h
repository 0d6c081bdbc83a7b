#pragma once
// The levels the player has finished, kept in `progress.json` in the profile:
// `{"version": 1, "won": ["<scene path>", ...]}`, written again after each new win. Scene paths
// differ between editions, so each edition's progress is its own.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/runtime/level_wins.h"

namespace playtree {
class Log;
}

namespace playtree::profile {

class ProfileFile;

class ProgressStore final : public LevelWins {
 public:
  // Without a folder nothing is kept past the run.
  ProgressStore(const std::optional<std::filesystem::path>& folder, Log& log);
  ~ProgressStore() override;
  void load();
  void levelWon(std::string_view scenePath) override;
  bool isWon(std::string_view scenePath) const override;
  void clear();  // start again: nothing is won
  std::size_t wonCount() const { return won_.size(); }

 private:
  void save();

  std::unique_ptr<ProfileFile> file_;       // held apart, so this header needs no JSON library
  std::set<std::string, std::less<>> won_;  // sorted, so the file reads the same for the same wins
};

}  // namespace playtree::profile
