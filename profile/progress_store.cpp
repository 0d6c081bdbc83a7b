/*
 * Keeps the won scene paths in a set and mirrors the whole set to the file. load replaces the set
 * with the file's list; levelWon and clear change the set first, then save it.
 */
#include "profile/progress_store.h"

#include "profile/profile_file.h"

namespace playtree::profile {
namespace {

std::string checkProgress(const nlohmann::json& document) {
  const auto won = document.find("won");
  // A missing list is accepted and loads as nothing won.
  if (won == document.end()) return {};
  if (!won->is_array()) return "\"won\" is not a list";
  for (const auto& path : *won)
    if (!path.is_string()) return "\"won\" holds " + path.dump() + ", which is no scene path";
  return {};
}

}  // namespace

ProgressStore::ProgressStore(const std::optional<std::filesystem::path>& folder, Log& log)
    : file_(std::make_unique<ProfileFile>(folder, "progress.json", log)) {}

ProgressStore::~ProgressStore() = default;

void ProgressStore::load() {
  won_.clear();
  // checkProgress has already made sure that each entry is a string; duplicates collapse in the
  // set.
  if (auto document = file_->read(checkProgress))
    for (const auto& path : document->value("won", nlohmann::json::array())) won_.insert(path.get<std::string>());
}

void ProgressStore::levelWon(std::string_view scenePath) {
  // Winning a level again inserts nothing, so the file is not rewritten.
  if (won_.emplace(scenePath).second) save();
}

bool ProgressStore::isWon(std::string_view scenePath) const { return won_.find(scenePath) != won_.end(); }

void ProgressStore::clear() {
  won_.clear();
  save();
}

void ProgressStore::save() { file_->write({{"won", nlohmann::ordered_json(won_)}}); }

}  // namespace playtree::profile
