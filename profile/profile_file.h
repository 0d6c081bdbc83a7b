#pragma once
// One JSON file of the player's profile, `{"version": 1, ...}`, read once at start and written
// whole, atomically, after each change. Without a profile folder nothing is read or kept.
//
// A missing file is a fresh start, said nowhere. An unreadable or corrupt file, one written by a
// newer game, or one whose fields have the wrong types gives one warning naming it and is moved
// aside to `<name>.bad` (replacing an older one), so the next save cannot overwrite what the player
// may want back; the game goes on with defaults. A bad file that cannot be moved aside is never
// written over: changes are then kept for this run only.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace playtree {
class Log;
}

namespace playtree::profile {

inline constexpr int kProfileVersion = 1;

class ProfileFile {
 public:
  // What is wrong with a document of the right version (a field of the wrong type), or empty.
  using Check = std::function<std::string(const nlohmann::json&)>;

  ProfileFile(const std::optional<std::filesystem::path>& folder, const std::string& name, Log& log);
  // The document, when the file is there and sound.
  std::optional<nlohmann::json> read(const Check& check);
  // Writes the version, then the fields in their order; a failure is a warning, once per reason.
  void write(const nlohmann::ordered_json& fields);
  const std::optional<std::filesystem::path>& path() const { return path_; }

 private:
  std::string problemWith(const std::string& text, const nlohmann::json& document, const Check& check) const;
  void setAside(const std::string& problem);

  std::optional<std::filesystem::path> path_;
  Log& log_;
  bool writable_ = true;
};

}  // namespace playtree::profile
