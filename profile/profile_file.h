#pragma once
// One JSON file of the player's profile, `{"version": 1, ...}`, shared by every copy of the game
// that runs on the profile. It is read at start, and each save reads it again, merges this copy's
// changes into what is there now (another copy may have written it meanwhile) and writes the
// result atomically, all under the file's lock (profile_lock.h). Without a profile folder nothing
// is read or kept.
//
// A missing file is a fresh start, said nowhere. An unreadable or corrupt file, one written by a
// newer game, or one whose fields have the wrong types gives one warning naming it and the copy
// it is kept as (bad_copies.h), so no save can overwrite what the player may want back; the game
// goes on with defaults. A bad file that cannot be moved aside is never written over: changes are
// then kept for this run only. What a crash left of a save is removed at start.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/content_problem.h"

namespace playtree {
class Log;
}

namespace playtree::profile {

inline constexpr int kProfileVersion = 1;
// How long a save waits for another copy of the game to finish its own.
inline constexpr std::chrono::milliseconds kLockPatience{1000};

class ProfileFile {
 public:
  // What is wrong with a document of the right version (a field of the wrong type), or empty.
  using Check = std::function<std::string(const nlohmann::json&)>;
  // The fields to write, in their order, from the document in the file now (none when there is
  // none or it was damaged). Called only with the lock held.
  using Merge = std::function<nlohmann::ordered_json(const std::optional<nlohmann::json>& current)>;

  ProfileFile(const std::optional<std::filesystem::path>& folder, const std::string& name, Check check, Log& log);
  // The document, when the file is there and sound.
  std::optional<nlohmann::json> read();
  // Writes the version, then the merged fields. False when nothing was written: the lock was not
  // taken within `patience`, or the write failed (each said once); the caller saves again later.
  bool save(const Merge& merge, std::chrono::milliseconds patience = kLockPatience);
  const std::optional<std::filesystem::path>& path() const { return path_; }

 private:
  std::optional<nlohmann::json> readNow(bool locked);
  std::string problemWith(const std::string& text, const nlohmann::json& document) const;
  // A problem with this file, for the log: its path and what is wrong.
  ContentProblem about(std::string text) const { return {path_->string(), "", "", "", std::move(text)}; }
  void setAside(const std::string& problem);

  std::optional<std::filesystem::path> path_;
  Check check_;
  Log& log_;
  bool writable_ = true;
};

}  // namespace playtree::profile
