// Moves between the entry scenes, and the play button that opens the English main menu.
#include "navigation/route_tables.h"
#include "navigation/tables/single_route.h"

#include <iterator>

namespace playtree::navigation {

namespace {

constexpr SingleRouteRow kEntryRows[] = {
    {"Languages", {"LoadSceneLanguages", "Languages"}},
    {"LoadClose", {"LoadSceneCloseToMainMenu", "MainMenu"}},
    {"BackButtonScript", {"backToMainMenu", "MainMenu"}},
};
static_assert(std::size(kEntryRows) == 3);

constexpr auto kEntryClasses = asRouteClasses(kEntryRows);

constexpr KeyedRow kSceneSelectRows[] = {
    {"ButtonPlay", "Scenes/Main/SelectLevel"},
};

constexpr KeyedClass kSceneSelectClasses[] = {
    {"SceneSelectScript", "selectScene", kSceneSelectRows},
};

}  // namespace

std::span<const RouteClass> entryClasses() { return kEntryClasses; }

std::span<const KeyedClass> sceneSelectClasses() { return kSceneSelectClasses; }

}  // namespace playtree::navigation
