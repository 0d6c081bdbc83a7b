#pragma once
// The texts the game writes itself, outside the editions' scenes (the grown-ups' corner, the hold
// hints, the web page's notices), in the ten languages, and how each language writes: from the right or not, its
// digits, and the Text language tag its Han characters need. Languages go by their codes: en, de, ar, zh, fr, es, it,
// ja, pt, ru.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace playtree::profile {

struct GameLanguage {
  std::string_view code;
  std::string_view textTag;  // the Text component's `language` ("ja": Japanese forms of Han)
  bool rightToLeft;
  std::string_view digits;  // zero to nine, each one UTF-8 character
};

std::span<const GameLanguage> gameLanguages();
const GameLanguage* gameLanguageNamed(std::string_view code);  // null for a code not of the ten
const GameLanguage& englishLanguage();

// The text of `key` in that language, "{n}" written as `number` in its digits; none for an
// unknown key.
std::optional<std::string> gameText(std::string_view key, const GameLanguage& language, long number = 0);

// Every text's key, in the table's order, and a text as the table writes it, "{n}" and all.
std::vector<std::string_view> gameTextKeys();
std::optional<std::string_view> gameTextTemplate(std::string_view key, const GameLanguage& language);

std::string numberIn(const GameLanguage& language, long number);

}  // namespace playtree::profile
