// The language buttons: each opens the main menu of one edition.
#include "navigation/route_tables.h"
#include "navigation/tables/single_route.h"

#include <iterator>

namespace playtree::navigation {

namespace {

// Pairs ten button classes with one operation and one scene each, then turns the rows into route
// classes at compile time. Class codes need not match scene folders: LangEs opens a scene under
// Ispanski, and LangJa one under Qponski.
constexpr SingleRouteRow kLanguageRows[] = {
    {"LangAr", {"LoadSceneAr", "Ar/ArGlavno/ArSelectLevel"}},
    {"LangCh", {"LoadSceneCh", "Ch/ChGlavno/ChSelectLevel"}},
    {"LangDe", {"LoadSceneDe", "Scenes/Main/De/DeSelectLevel"}},
    {"LangEngEn", {"LoadSceneEngAndSceneEn", "Scenes/Main/SelectLevel"}},
    {"LangEs", {"LoadSceneEs", "Ispanski/IsGlavno/IsSelectLevel"}},
    {"LangFr", {"LoadSceneFr", "Frenski/FrGlavno/FrSelectLevel"}},
    {"LangIt", {"LoadSceneIt", "It/ItGlavno/ItSelectLevel"}},
    {"LangJa", {"LoadSceneJa", "Qponski/QpGlavno/QpSelectLevel"}},
    {"LangPr", {"LoadScenePr", "Pr/PrGlavno/PrSelectLevel"}},
    {"LangRu", {"LoadSceneRu", "Ruski/RuGlavno/RuSelectLevel"}},
};
static_assert(std::size(kLanguageRows) == 10);

// The converted list is a named constant with static storage, which keeps the span returned below
// valid.
constexpr auto kLanguageClasses = asRouteClasses(kLanguageRows);

}  // namespace

std::span<const RouteClass> languageClasses() { return kLanguageClasses; }

}  // namespace playtree::navigation
