/*
 * Turns remembered wins into what the menus show, once, as each component is created; a later win
 * does not change one that already exists. Both components ask isWon. LevelsDone first finds its
 * category scene in the catalogue, then counts the levels filed with it and formats both totals
 * through written.
 */
#include "navigation/level_marks.h"

#include "engine/components/text.h"
#include "engine/runtime/content_warning.h"
#include "engine/runtime/level_wins.h"
#include "engine/runtime/world.h"
#include "navigation/catalogue.h"

#include <algorithm>
#include <vector>

namespace playtree::navigation {

namespace {

bool isWon(const World& world, std::string_view scenePath) {
  const LevelWins* wins = world.service<LevelWins>();
  return wins && wins->isWon(scenePath);
}

// A number in the ten digits given, one UTF-8 character each; too few or too many: plain digits.
std::string written(int n, const std::string& digits) {
  std::vector<std::string> glyphs;
  for (std::size_t i = 0; i < digits.size();) {
    const unsigned char c = static_cast<unsigned char>(digits[i]);
    // The lead byte gives the length: ten Arabic-Indic digits of two bytes each are 20 bytes but
    // 10 glyphs.
    const std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    glyphs.push_back(digits.substr(i, length));
    i += length;
  }
  std::string out = std::to_string(n);
  if (glyphs.size() != 10) return out;
  std::string mapped;
  // Needs n to be 0 or more, since a minus sign has no glyph. With digits "abcdefghij", 42 becomes
  // "ec".
  for (char d : out) mapped += glyphs[static_cast<std::size_t>(d - '0')];
  return mapped;
}

}  // namespace

void LevelTick::onCreate() { object().setActive(isWon(world(), level)); }

TypeInfo LevelTick::describe() { return TypeBuilder<LevelTick>("LevelTick").field("level", &LevelTick::level).build(); }

void LevelsDone::onCreate() {
  const auto scenes = catalogue();
  const auto menu = std::find_if(scenes.begin(), scenes.end(), [&](const CatalogueScene& s) {
    return s.layer == Layer::Category && s.path == category;
  });
  // An unknown category leaves the text as it was.
  if (menu == scenes.end()) {
    world().log().warningOnce(problemOf(*this, "category", "\"" + category + "\" is no category scene"));
    return;
  }
  int all = 0, done = 0;
  for (const CatalogueScene& s : scenes) {
    if (s.layer != Layer::Level || s.edition != menu->edition || s.category != menu->category) continue;
    ++all;
    done += isWon(world(), s.path) ? 1 : 0;
  }
  // With 12 levels and 5 won this writes "5 / 12"; an object without a Text is passed over
  // silently.
  if (auto* text = object().get<Text>()) text->text = written(done, digits) + " / " + written(all, digits);
}

TypeInfo LevelsDone::describe() {
  return TypeBuilder<LevelsDone>("LevelsDone")
      .field("category", &LevelsDone::category)
      .field("digits", &LevelsDone::digits)
      .build();
}

}  // namespace playtree::navigation
