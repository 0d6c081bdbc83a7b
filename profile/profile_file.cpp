/*
 * Reads, checks and writes one JSON file of the profile. On reading, the text is parsed and passed
 * to problemWith, and any problem ends in setAside, which renames the file and logs why. Two
 * members decide whether write does anything: path_, empty without a folder, and writable_, false
 * once a bad file could not be moved. Call read before the first write, or a bad file is replaced
 * unseen.
 */
#include "profile/profile_file.h"

#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "profile/atomic_file.h"

namespace playtree::profile {
namespace {

// An empty file gives an empty text, not nullopt, so it is later reported as empty rather than
// unreadable.
std::optional<std::string> readText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

}  // namespace

ProfileFile::ProfileFile(const std::optional<std::filesystem::path>& folder, const std::string& name, Log& log)
    : log_(log) {
  if (folder) path_ = *folder / name;
}

std::optional<nlohmann::json> ProfileFile::read(const Check& check) {
  if (!path_) return std::nullopt;
  std::error_code ec;
  auto status = std::filesystem::status(*path_, ec);
  if (status.type() == std::filesystem::file_type::not_found) return std::nullopt;
  std::optional<std::string> text;
  // A folder or other special file under this name is not opened; it leaves no text and is set
  // aside.
  if (std::filesystem::is_regular_file(status)) text = readText(*path_);
  if (!text) {
    setAside("it cannot be read");
    return std::nullopt;
  }
  // With exceptions off, broken text gives a discarded value, which problemWith looks for first.
  nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
  if (std::string problem = problemWith(*text, document, check); !problem.empty()) {
    setAside(problem);
    return std::nullopt;
  }
  return document;
}

// Returns the first problem found. The order matters: fields are looked up only once the document
// is known to be an object, and `check` runs last, so it may count on an object of the current
// version.
std::string ProfileFile::problemWith(const std::string& text,
                                     const nlohmann::json& document,
                                     const Check& check) const {
  if (document.is_discarded()) return text.empty() ? "it is empty" : "it is not JSON";
  if (!document.is_object()) return "it is not a JSON object";
  const auto version = document.find("version");
  // Only a whole number passes: 1.0 and "1" are both refused.
  if (version == document.end() || !version->is_number_integer()) return "it has no whole \"version\" number";
  if (version->get<long long>() > kProfileVersion)
    return "it was written by a newer Playtree (version " + version->dump() + ")";
  if (version->get<long long>() != kProfileVersion) return "its version " + version->dump() + " is unknown";
  return check(document);
}

void ProfileFile::setAside(const std::string& problem) {
  std::filesystem::path bad = *path_;
  bad += ".bad";
  std::error_code ec;
  std::filesystem::rename(*path_, bad, ec);
  if (ec) {
    // Nothing sets this back, so it holds for the life of this object.
    writable_ = false;
    log_.warning("profile file \"" + path_->string() + "\" is not used: " + problem + "; it cannot be moved aside (" +
                 ec.message() + "), so this run keeps nothing in it");
    return;
  }
  log_.warning("profile file \"" + path_->string() + "\" is not used: " + problem + "; kept as \"" + bad.string() +
               "\", the game starts afresh");
}

void ProfileFile::write(const nlohmann::ordered_json& fields) {
  if (!path_ || !writable_) return;
  nlohmann::ordered_json document{{"version", kProfileVersion}};
  // The version is already in place, so it comes first in the file; `fields` must not have a
  // "version" key, which would replace it.
  for (const auto& [key, value] : fields.items()) document[key] = value;
  if (std::string problem = writeAtomically(*path_, document.dump(2) + "\n"); !problem.empty())
    log_.warningOnce("the profile cannot be kept: " + problem);
}

}  // namespace playtree::profile
