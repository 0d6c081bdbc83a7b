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

template <class Paths>
void addWins(Paths& paths, const nlohmann::json& document) {
  for (const auto& path : document.value("won", nlohmann::json::array())) paths.insert(path.get<std::string>());
}

}  // namespace

ProgressStore::ProgressStore(const std::optional<std::filesystem::path>& folder, Log& log)
    : file_(std::make_unique<ProfileFile>(folder, "progress.json", checkProgress, log)) {}

// A copy of the game that ends keeps what it could not save yet, if it can.
ProgressStore::~ProgressStore() {
  if (unsaved()) save(kLockPatience);
}

void ProgressStore::load() {
  won_.clear();
  if (auto document = file_->read()) addWins(won_, *document);
}

void ProgressStore::levelWon(std::string_view scenePath) {
  if (!won_.emplace(scenePath).second) return;
  added_.emplace(scenePath);
  save(kLockPatience);
}

bool ProgressStore::isWon(std::string_view scenePath) const { return won_.find(scenePath) != won_.end(); }

void ProgressStore::clear() {
  won_.clear();
  added_.clear();
  cleared_ = true;
  save(kLockPatience);
}

void ProgressStore::retry() {
  if (!unsaved() || std::chrono::steady_clock::now() - lastTry_ < std::chrono::seconds(1)) return;
  save(std::chrono::milliseconds(0));  // the frame does not wait
}

void ProgressStore::sync() {
  if (unsaved()) {
    save(std::chrono::milliseconds(0));
    return;
  }
  // A file gone or damaged since loses nothing this copy shows.
  if (auto document = file_->read()) {
    Paths now;
    addWins(now, *document);
    won_ = std::move(now);
  }
}

void ProgressStore::save(std::chrono::milliseconds patience) {
  lastTry_ = std::chrono::steady_clock::now();
  Paths merged;
  bool saved = file_->save(
      [&](const std::optional<nlohmann::json>& current) {
        // A file gone or damaged since loses nothing this copy knows.
        if (!cleared_ && current) addWins(merged, *current);
        if (!cleared_ && !current) merged = won_;
        merged.insert(added_.begin(), added_.end());
        return nlohmann::ordered_json{{"won", merged}};
      },
      patience);
  if (!saved) return;
  won_ = std::move(merged);
  added_.clear();
  cleared_ = false;
}

}  // namespace playtree::profile
