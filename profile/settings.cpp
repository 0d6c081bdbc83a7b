#include "profile/settings.h"

#include <cmath>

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

}  // namespace

SettingsStore::SettingsStore(const std::optional<std::filesystem::path>& folder, Log& log)
    : file_(std::make_unique<ProfileFile>(folder, "settings.json", log)) {}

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
}

void SettingsStore::change(const Settings& settings) {
  settings_ = settings;
  nlohmann::ordered_json fields = nlohmann::ordered_json::object();
  for (const SettingField& field : kFields) {
    if (field.flag) fields[field.key] = settings_.*field.flag;
    else fields[field.key] = std::round(settings_.*field.volume * 100.0) / 100;  // 0.2, not 0.200000003
  }
  file_->write(fields);
}

}  // namespace playtree::profile
