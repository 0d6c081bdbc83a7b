#include "profile/settings.h"

#include <cmath>

#include "engine/core/log.h"
#include "profile/game_texts.h"
#include "profile/profile_file.h"

namespace playtree::profile {
namespace {

// One row per field: its key, whether it is a switch (else a volume from 0 to 1), where it lives.
struct SettingField {
  const char* key;
  // Exactly one of the two pointers is set in each row; the code tests them to tell a switch from
  // a volume.
  bool Settings::*flag;
  float Settings::*volume;
};
constexpr SettingField kFields[] = {
    {"music", &Settings::music, nullptr},
    {"musicVolume", nullptr, &Settings::musicVolume},
    {"sounds", &Settings::sounds, nullptr},
    {"soundVolume", nullptr, &Settings::soundVolume},
    {"voice", &Settings::voice, nullptr},
    {"voiceVolume", nullptr, &Settings::voiceVolume},
};

std::string checkSettings(const nlohmann::json& document) {
  for (const SettingField& field : kFields) {
    const auto value = document.find(field.key);
    if (value == document.end()) continue;
    if (field.flag && !value->is_boolean()) return "\"" + std::string(field.key) + "\" is not true or false";
    if (field.volume && (!value->is_number() || !(value->get<double>() >= 0 && value->get<double>() <= 1)))
      return "\"" + std::string(field.key) + "\" is not a volume from 0 to 1";
  }
  return {};
}

// The settings from a checked document; a field it lacks keeps its value in `settings`. An edition
// that is no language code is said once and read as none, keeping the rest of the file: a bad
// language must not cost the grown-ups their settings.
template <class Json>
Settings settingsFrom(Settings settings, const Json& document, const ProfileFile& file, Log& log) {
  for (const SettingField& field : kFields) {
    const auto value = document.find(field.key);
    if (value == document.end()) continue;
    if (field.flag) settings.*field.flag = value->template get<bool>();
    else settings.*field.volume = value->template get<float>();
  }
  settings.edition.clear();
  if (const auto value = document.find("edition"); value != document.end()) {
    if (value->is_string() && gameLanguageNamed(value->template get<std::string>()))
      settings.edition = value->template get<std::string>();
    else
      log.warning(ContentProblem{file.path()->string(),
                                 "",
                                 "",
                                 "edition",
                                 value->dump() +
                                     " is no language code (en, de, ar, zh, fr, es, it, ja, pt, ru); no language is "
                                     "remembered"});
  }
  return settings;
}

// The fields as the file holds them, in the table's order, the edition once one was chosen.
nlohmann::ordered_json fieldsOf(const Settings& settings) {
  nlohmann::ordered_json fields = nlohmann::ordered_json::object();
  for (const SettingField& field : kFields) {
    if (field.flag) fields[field.key] = settings.*field.flag;
    else fields[field.key] = std::round(settings.*field.volume * 100.0) / 100;  // 0.2, not 0.200000003
  }
  if (!settings.edition.empty()) fields["edition"] = settings.edition;
  return fields;
}

}  // namespace

SettingsStore::SettingsStore(const std::optional<std::filesystem::path>& folder, Log& log)
    : file_(std::make_unique<ProfileFile>(folder, "settings.json", checkSettings, log)), log_(log) {}

SettingsStore::~SettingsStore() {
  if (unsaved()) save(kLockPatience);
}

void SettingsStore::load() {
  settings_ = {};
  if (auto document = file_->read()) settings_ = settingsFrom(settings_, *document, *file_, log_);
}

bool SettingsStore::unsaved() const { return !changed_.empty(); }

bool SettingsStore::keptInProfile() const { return file_->path().has_value(); }

void SettingsStore::change(const Settings& settings) {
  const nlohmann::ordered_json before = fieldsOf(settings_);
  const nlohmann::ordered_json after = fieldsOf(settings);
  // A field that only one side holds (the edition, before one is chosen) counts as changed too.
  for (const auto& [key, value] : after.items())
    if (!before.contains(key) || before.at(key) != value) changed_.insert(key);
  for (const auto& [key, value] : before.items())
    if (!after.contains(key)) changed_.insert(key);
  settings_ = settings;
  save(kLockPatience);
}

void SettingsStore::retry() {
  if (!unsaved() || std::chrono::steady_clock::now() - lastTry_ < std::chrono::seconds(1)) return;
  save(std::chrono::milliseconds(0));
}

void SettingsStore::sync() {
  if (unsaved()) {
    save(std::chrono::milliseconds(0));
    return;
  }
  if (auto document = file_->read()) settings_ = settingsFrom(settings_, *document, *file_, log_);
}

// The latest change of each field wins: this copy's changes over what the file holds now, and
// every other key of the file (another copy's changes, or fields a newer build added) kept as it is.
void SettingsStore::save(std::chrono::milliseconds patience) {
  lastTry_ = std::chrono::steady_clock::now();
  nlohmann::ordered_json merged;
  bool saved = file_->save(
      [&](const std::optional<nlohmann::json>& current) {
        merged = fieldsOf(settings_);
        if (current)
          for (const auto& [key, value] : current->items())
            if (key != "version" && !changed_.contains(key)) merged[key] = value;
        return merged;
      },
      patience);
  if (!saved) return;
  settings_ = settingsFrom(settings_, merged, *file_, log_);
  changed_.clear();
}

}  // namespace playtree::profile
