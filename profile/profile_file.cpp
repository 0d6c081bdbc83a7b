/*
 * Keeps one JSON object with a version number in a file of the profile folder. read() and save()
 * both go through readNow(), which parses the file, has problemWith() judge it and, under the
 * lock, sets a damaged one aside. save() reads again before it writes, so the merge starts from
 * what is on the disk. If a damaged file cannot be moved, `writable_` turns false and this object
 * saves nothing more.
 */
#include "profile/profile_file.h"

#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "profile/atomic_file.h"
#include "profile/bad_copies.h"
#include "profile/profile_lock.h"

namespace playtree::profile {
namespace {

std::optional<std::string> readText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file marks only `text` as failed, not `in`, so it comes back as an empty string and
  // is reported as empty rather than unreadable.
  if (in.bad()) return std::nullopt;
  return text.str();
}

// The file or what a crash left of a save: a fresh folder is read without making a lock file.
bool anythingThere(const std::filesystem::path& file) {
  std::error_code ec;
  if (std::filesystem::symlink_status(file, ec).type() != std::filesystem::file_type::not_found) return true;
  const std::filesystem::path folder = file.parent_path();
  // A folder that does not exist gives an empty walk and so false. A temporary file alone counts,
  // so that read() goes on to remove it.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (isTemporaryOf(file, entry.path().filename().string())) return true;
  return false;
}

}  // namespace

ProfileFile::ProfileFile(const std::optional<std::filesystem::path>& folder,
                         const std::string& name,
                         Check check,
                         Log& log)
    : check_(std::move(check)), log_(log) {
  if (folder) path_ = *folder / name;
}

std::optional<nlohmann::json> ProfileFile::read() {
  if (!path_ || !anythingThere(*path_)) return std::nullopt;
  ProfileLock lock(*path_, kLockPatience);
  // Without the lock a temporary file may belong to a save still running, so nothing is removed
  // then.
  if (lock.held()) removeLeftovers(*path_);
  // Without the lock the file is still read whole (saves rename a finished file into place);
  // only setting a damaged one aside waits for a save that holds it.
  return readNow(lock.held());
}

// Needs `path_` to be set. `locked` says whether the caller holds the lock, without which a
// damaged file is only reported.
std::optional<nlohmann::json> ProfileFile::readNow(bool locked) {
  std::error_code ec;
  auto status = std::filesystem::status(*path_, ec);
  // A missing file is no damage and gives no warning. Links are followed here, so a dangling one
  // also reads as missing.
  if (status.type() == std::filesystem::file_type::not_found) return std::nullopt;
  std::optional<std::string> text;
  // A folder or a device under this name is not opened; it counts as unreadable and is treated
  // like a damaged file.
  if (std::filesystem::is_regular_file(status)) text = readText(*path_);
  // With `false` the parser throws nothing and returns a discarded value, which problemWith()
  // looks for first.
  nlohmann::json document = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  std::string problem = text ? problemWith(*text, document) : "it cannot be read";
  if (problem.empty()) return document;
  if (locked) setAside(problem);
  else log_.warningOnce(about("this profile file is not used: " + problem));
  return std::nullopt;
}

// Returns an empty string when the document can be used. The order matters: the version is read as
// a number only once it is known to be whole (1.0 is refused), and `check_` sees only objects of
// the current version.
std::string ProfileFile::problemWith(const std::string& text, const nlohmann::json& document) const {
  if (document.is_discarded()) return text.empty() ? "it is empty" : "it is not JSON";
  if (!document.is_object()) return "it is not a JSON object";
  const auto version = document.find("version");
  if (version == document.end() || !version->is_number_integer()) return "it has no whole \"version\" number";
  if (version->get<long long>() > kProfileVersion)
    return "it was written by a newer Playtree (version " + version->dump() + ")";
  if (version->get<long long>() != kProfileVersion) return "its version " + version->dump() + " is unknown";
  return check_(document);
}

void ProfileFile::setAside(const std::string& problem) {
  KeptCopy copy = keepBadCopy(*path_);
  if (copy.kept.empty()) {
    // The damaged file is still in place, and a later save would replace it.
    writable_ = false;
    log_.warning(about("this profile file is not used: " + problem + "; it cannot be moved aside (" + copy.problem +
                       "), so this run keeps nothing in it"));
    return;
  }
  log_.warning(about("this profile file is not used: " + problem + "; kept as \"" + copy.kept.string() +
                     "\", the game starts afresh"));
}

bool ProfileFile::save(const Merge& merge, std::chrono::milliseconds patience) {
  if (!path_ || !writable_) return false;
  ProfileLock lock(*path_, patience);
  if (!lock.held()) {
    // Without a problem the lock was asked for (in the page) and the save follows moments later.
    if (!lock.problem().empty())
      log_.warningOnce(about("the profile cannot be saved now: " + lock.problem() + "; it is tried again later"));
    return false;
  }
  // Nothing is passed to the merge when the file is missing or was just set aside. The lock lasts
  // to the end of the function, so no other holder can write between this reading and the
  // replacing.
  std::optional<nlohmann::json> current = readNow(true);
  // The reading above may itself have failed to move a damaged file, and writing now would destroy
  // it.
  if (!writable_) return false;
  // The ordered type keeps "version" first and the fields in the merge's order; a "version" from
  // the merge is skipped below, so it cannot change this one.
  nlohmann::ordered_json document{{"version", kProfileVersion}};
  const nlohmann::ordered_json fields = merge(current);
  for (const auto& [key, value] : fields.items())
    if (key != "version") document[key] = value;
  if (std::string problem = writeAtomically(*path_, document.dump(2) + "\n"); !problem.empty()) {
    log_.warningOnce(about("the profile cannot be kept: " + problem));
    return false;
  }
  return true;
}

}  // namespace playtree::profile
