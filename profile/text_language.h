#pragma once
// Which of the ten languages the game's own texts are written in: the edition the child chose,
// remembered in the profile; without one, the first of the system's preferred languages that is
// one of the ten ("pt-BR" is Portuguese); else English.
#include <string>
#include <vector>

#include "profile/game_texts.h"

namespace playtree::profile {

class PlayerSettings;

class TextLanguage {
 public:
  // `preferred`: the system's languages, best first, as BCP 47 tags or locale names ("de_DE").
  TextLanguage(const PlayerSettings* settings, std::vector<std::string> preferred);
  const GameLanguage& current() const;

 private:
  const PlayerSettings* settings_;
  std::vector<std::string> preferred_;
};

// The language of the first tag that names one of the ten; English when none does.
const GameLanguage& firstKnownLanguage(const std::vector<std::string>& tags);

}  // namespace playtree::profile
