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
  bool Settings::*flag;
  float Settings::*volume;
};
constexpr SettingField kFields[] = {
    {"music", &Settings::music, nullptr},
    {"musicVolume", nullptr, &Settings::musicVolume},
    {"sounds", &Settings::sounds, nullptr},
    {"soundVolume", nullptr, &Settings::soundVolume},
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

// The chosen edition, when the file names one of the ten; anything else is said once and read as
// none, keeping the rest of the file: a bad language must not cost the grown-ups their settings.
std::string editionOf(const nlohmann::json& document, const ProfileFile& file, Log& log) {
  const auto value = document.find("edition");
  if (value == document.end()) return {};
  if (value->is_string() && gameLanguageNamed(value->get<std::string>())) return value->get<std::string>();
  log.warning("profile file \"" + file.path()->string() + "\": \"edition\" " + value->dump() +
              " is no language code (en, de, ar, zh, fr, es, it, ja, pt, ru); no language is remembered");
  return {};
}

}  // namespace

SettingsStore::SettingsStore(const std::optional<std::filesystem::path>& folder, Log& log)
    : file_(std::make_unique<ProfileFile>(folder, "settings.json", log)), log_(log) {}

SettingsStore::~SettingsStore() = default;

void SettingsStore::load() {
  settings_ = {};
  auto document = file_->read(checkSettings);
  if (!document) return;
  for (const SettingField& field : kFields) {
    const auto value = document->find(field.key);
    if (value == document->end()) continue;
    if (field.flag) settings_.*field.flag = value->get<bool>();
    else settings_.*field.volume = value->get<float>();
  }
  settings_.edition = editionOf(*document, *file_, log_);
}

bool SettingsStore::keptInProfile() const { return file_->path().has_value(); }

void SettingsStore::change(const Settings& settings) {
  settings_ = settings;
  nlohmann::ordered_json fields = nlohmann::ordered_json::object();
  for (const SettingField& field : kFields) {
    if (field.flag) fields[field.key] = settings_.*field.flag;
    else fields[field.key] = std::round(settings_.*field.volume * 100.0) / 100;  // 0.2, not 0.200000003
  }
  if (!settings_.edition.empty()) fields["edition"] = settings_.edition;
  file_->write(fields);
}

}  // namespace playtree::profile
