/*
 * Writes the compiled-in language table out as JSON text, looking up each key in each language, so
 * a key needs a text in all of them. The ordered Json type keeps the fields in the order written
 * here.
 */
#include "tools/content/game_texts_file.h"

#include "profile/game_texts.h"
#include "tools/content/json_file.h"

namespace playtree::content {

std::string gameTextsText() {
  Json languages = Json::array();
  for (const profile::GameLanguage& language : profile::gameLanguages()) {
    Json texts = Json::object();
    for (std::string_view key : profile::gameTextKeys())
      texts[std::string(key)] = std::string(*profile::gameTextTemplate(key, language));
    languages.push_back({{"code", std::string(language.code)},
                         {"rightToLeft", language.rightToLeft},
                         {"digits", std::string(language.digits)},
                         {"texts", texts}});
  }
  return Json{{"languages", languages}}.dump(1) + "\n";
}

}  // namespace playtree::content
