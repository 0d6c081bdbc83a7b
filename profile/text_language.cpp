/*
 * Works out the language afresh at each `current()` call, so a newly chosen edition counts from
 * the next call on.
 */
#include "profile/text_language.h"

#include <cctype>

#include "profile/player_settings.h"

namespace playtree::profile {
namespace {

// "zh-Hans-CN", "de_DE.UTF-8" and "PT" all begin with their language.
std::string primaryLanguage(const std::string& tag) {
  std::string out;
  for (char c : tag) {
    if (c == '-' || c == '_' || c == '.' || c == '@') break;
    // The cast matters: `tolower` is undefined for negative values, which a plain char may hold
    // for non-ASCII bytes.
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

}  // namespace

const GameLanguage& firstKnownLanguage(const std::vector<std::string>& tags) {
  for (const std::string& tag : tags)
    if (const GameLanguage* language = gameLanguageNamed(primaryLanguage(tag))) return *language;
  return englishLanguage();
}

TextLanguage::TextLanguage(const PlayerSettings* settings, std::vector<std::string> preferred)
    : settings_(settings), preferred_(std::move(preferred)) {}

const GameLanguage& TextLanguage::current() const {
  // Null settings, or an edition that names no known language, fall through to the preferred tags.
  if (settings_)
    if (const GameLanguage* chosen = gameLanguageNamed(settings_->settings().edition)) return *chosen;
  return firstKnownLanguage(preferred_);
}

}  // namespace playtree::profile
