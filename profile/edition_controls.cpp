/*
 * Carries the chosen language from a language button to the next Play. EditionChoice writes its
 * code into PlayerSettings and EditionPlay reads it back later; the two components never meet
 * directly. The scene to open is found in two lookups, from code to button class and from class to
 * its first route.
 */
#include "profile/edition_controls.h"

#include <iterator>
#include <string_view>

#include "engine/runtime/content_warning.h"
#include "engine/runtime/world.h"
#include "navigation/route_tables.h"
#include "profile/game_texts.h"
#include "profile/player_settings.h"

namespace playtree::profile {
namespace {

// Each language code and the language button class that opens its edition's main menu, so the
// main menus' texts stay in the navigation tables alone.
constexpr std::pair<std::string_view, std::string_view> kLanguageButtons[] = {
    {"en", "LangEngEn"},
    {"de", "LangDe"},
    {"ar", "LangAr"},
    {"zh", "LangCh"},
    {"fr", "LangFr"},
    {"es", "LangEs"},
    {"it", "LangIt"},
    {"ja", "LangJa"},
    {"pt", "LangPr"},
    {"ru", "LangRu"},
};
// Counts the entries only. The codes must also match those in game_texts.cpp, since remember()
// accepts a code by that list and play() looks it up in this one.
static_assert(std::size(kLanguageButtons) == 10);

// A code not in the table keeps the English class. "de" gives "LangDe" and then the scene of that
// class's first route, so each class needs at least one route. The result is empty only when the
// navigation tables lack the class.
std::string_view mainMenuOf(std::string_view code) {
  std::string_view className = "LangEngEn";
  for (auto [language, button] : kLanguageButtons)
    if (language == code) className = button;
  for (const navigation::RouteClass& routeClass : navigation::languageClasses())
    if (routeClass.className == className) return routeClass.routes.front().scene;
  return {};
}

}  // namespace

void EditionChoice::onCreate() {
  // A wrong code is only reported; the component stays, and remember() then records nothing.
  if (!gameLanguageNamed(edition))
    world().log().warning(problemOf(
        *this, "edition", "\"" + edition + "\" is no language code (en, de, ar, zh, fr, es, it, ja, pt, ru)"));
}

void EditionChoice::remember() {
  PlayerSettings* settings = world().service<PlayerSettings>();
  if (settings && gameLanguageNamed(edition)) settings->rememberEdition(edition);
}

TypeInfo EditionChoice::describe() {
  return TypeBuilder<EditionChoice>("EditionChoice")
      .field("edition", &EditionChoice::edition)
      .operation("remember", &EditionChoice::remember)
      .build();
}

void EditionPlay::play() {
  const PlayerSettings* settings = world().service<PlayerSettings>();
  world().requestLoad(mainMenuOf(settings ? settings->settings().edition : std::string()));
}

TypeInfo EditionPlay::describe() {
  return TypeBuilder<EditionPlay>("EditionPlay").operation("play", &EditionPlay::play).build();
}

}  // namespace playtree::profile
