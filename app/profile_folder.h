#pragma once
// Where the player's profile lives: `--profile DIR` (created when missing), else, in the window,
// SDL's per-user preference folder for the game. Headless runs keep no profile unless given one,
// so tests and tools never touch a player's files.
#include <filesystem>
#include <optional>
#include <string>

#include "app/options.h"

namespace playtree::app {

struct ProfileChoice {
  std::optional<std::filesystem::path> folder;  // none: nothing is kept past the run
  std::string error;                            // an explicit --profile that cannot be made
  std::string warning;                          // no preference folder: the game keeps nothing
};

ProfileChoice chooseProfileFolder(const Options& options);

}  // namespace playtree::app
