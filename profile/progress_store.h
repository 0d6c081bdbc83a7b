#pragma once
// The levels the player has finished, kept in `progress.json` in the profile:
// `{"version": 1, "won": ["<scene path>", ...]}`, saved after each new win. Scene paths differ
// between editions, so each edition's progress is its own. Copies of the game on one profile
// keep every win of each other: a save writes the union of the file's wins and this copy's new
// ones, and shows what the others won too. "Start again" empties the file. A save that cannot be
// made now (another copy holds the file too long) is made later; no win is dropped.
#include <chrono>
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
  // Saves what an earlier save could not, at most once a second; called every frame.
  void retry();
  bool unsaved() const { return cleared_ || !added_.empty(); }
  // Saves what is unsaved without waiting for the lock (kept for later when it is taken), or else
  // takes in the wins the file holds now, another copy's too. The page calls it for its tabs.
  void sync();

 private:
  using Paths = std::set<std::string, std::less<>>;  // sorted, so the file reads the same for the same wins
  void save(std::chrono::milliseconds patience);

  std::unique_ptr<ProfileFile> file_;  // held apart, so this header needs no JSON library
  Paths won_;                          // what this copy shows
  Paths added_;                        // won here since the last save
  bool cleared_ = false;               // started again since the last save
  std::chrono::steady_clock::time_point lastTry_;
};

}  // namespace playtree::profile
