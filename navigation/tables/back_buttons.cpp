// Back buttons: each class opens one main menu or category scene of its edition.
#include "navigation/route_tables.h"
#include "navigation/tables/single_route.h"

#include <iterator>

namespace playtree::navigation {

namespace {

// Each row gives a class name, then its one operation, the scene that opens and, if set, the
// advert flag. The scene text alone decides the target, whatever the operation is called:
// LoadSceneDeSelectLevel on ArBackButton2 opens "Ar/ArGlavno/ArSelectLevel", not the German menu.
// Operation names may repeat because each belongs to its own class; class names do not repeat
// here. A bare name such as "SelectLevel" relies on a single scene path ending in it. Where the
// flag is left out it is false, so only DeBackButtonScriptTwo asks for an advert before its load.
constexpr SingleRouteRow kBackButtonRows[] = {
    // Back to the edition's main menu.
    {"BackButtonScript2", {"backToSelectLevel", "SelectLevel"}},
    {"DeBackButton2", {"LoadSceneDeSelectLevel", "Scenes/Main/De/DeSelectLevel"}},
    {"DeBackButtonScript2", {"backToDeSelectLevel", "Scenes/Main/De/DeSelectLevel"}},
    {"BackButtonDeSelectLevel", {"backToDeSelectLevel", "Scenes/Main/De/DeSelectLevel"}},
    {"ArBackButton2", {"LoadSceneDeSelectLevel", "Ar/ArGlavno/ArSelectLevel"}},
    {"ChBackButton2", {"LoadSceneDeSelectLevel", "Ch/ChGlavno/ChSelectLevel"}},
    {"FrBackButton2", {"LoadSceneDeSelectLevel", "Frenski/FrGlavno/FrSelectLevel"}},
    {"IsBackButton2", {"LoadSceneDeSelectLevel", "Ispanski/IsGlavno/IsSelectLevel"}},
    {"ItBackButton2", {"LoadSceneDeSelectLevel", "It/ItGlavno/ItSelectLevel"}},
    {"QpBackButton2", {"LoadSceneDeSelectLevel", "Qponski/QpGlavno/QpSelectLevel"}},
    {"PrBackButton2", {"LoadSceneDeSelectLevel", "Pr/PrGlavno/PrSelectLevel"}},
    {"RuBackButton2", {"LoadSceneDeSelectLevel", "Ruski/RuGlavno/RuSelectLevel"}},

    // Back to the Menu1 category scene, by bare name.
    {"BackButton3Script", {"backToSampleScene", "SampleScene"}},
    {"DeBackButtonScipt3", {"backToDeSampleScene", "DeSampleScene"}},
    {"ArBackButton3Script", {"backToSampleScene", "ArSampleScene"}},
    {"ChBackButton3Script", {"backToSampleScene", "ChSampleScene"}},
    {"FrBackButton3Script", {"backToSampleScene", "FrSampleScene"}},
    {"IsBackButton3Script", {"backToSampleScene", "IsSampleScene"}},
    {"ItBackButton3Script", {"backToSampleScene", "ItSampleScene"}},
    {"QpBackButton3Script", {"backToSampleScene", "QpSampleScene"}},
    {"PrBackButton3Script", {"backToSampleScene", "PrSampleScene"}},
    {"RuBackButton3Script", {"backToSampleScene", "RuSampleScene"}},

    // Back to the Menu2 category scene; the German one shows an advert first.
    {"BackButtonScriptTwo", {"BackToSampleScene2", "Scenes/Menu2/SampleScene2"}},
    {"DeBackButtonScriptTwo", {"BackToDeSampleScene2", "Scenes/Menu2/DeSampleScene2", true}},
    {"ArBackButtonScriptTwo", {"BackToSampleScene2", "Ar/Menu2/ArSampleScene2"}},
    {"ChBackButtonScriptTwo", {"BackToSampleScene2", "Ch/Menu2/ChSampleScene2"}},
    {"FrBackButtonScriptTwo", {"BackToSampleScene2", "Frenski/Menu2/FrSampleScene2"}},
    {"IsBackButtonScriptTwo", {"BackToSampleScene2", "Ispanski/Menu2/IsSampleScene2"}},
    {"ItBackButtonScriptTwo", {"BackToSampleScene2", "It/Menu2/ItSampleScene2"}},
    {"QpBackButtonScriptTwo", {"BackToSampleScene2", "Qponski/Menu2/QpSampleScene2"}},
    {"PrBackButtonScriptTwo", {"BackToSampleScene2", "Pr/Menu2/PrSampleScene2"}},
    {"RuBackButtonScriptTwo", {"BackToSampleScene2", "Ruski/Menu2/RuSampleScene2"}},

    // Back to the Menu3 category scene.
    {"BackButtonScriptPuzzleScene3", {"BackToPuzzleScene3", "Stickers 2d/Scenes/Menu3/PuzzleScene3"}},
    {"BackButtonDeScriptPuzzleScene3",
     {"BackToDePuzzleScene3", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzleScene3"}},
    {"ArBackButtonScriptPuzzleScene3", {"BackToPuzzleScene3", "Ar/Menu3/ArPuzzleScene3"}},
    {"ChBackButtonScriptPuzzleScene3", {"BackToPuzzleScene3", "Ch/Menu3/ChPuzzleScene3"}},
    {"FrBackButtonScriptPuzzleScene3", {"BackToPuzzleScene3", "Frenski/Menu3/FrPuzzleScene3"}},
    {"IsBackButtonScriptPuzzleScene3", {"BackToPuzzleScene3", "Ispanski/Menu3/IsPuzzleScene3"}},
    {"ItBackButtonScriptPuzzleScene3", {"BackToPuzzleScene3", "It/Menu3/ItPuzzleScene3"}},
    {"QpBackButtonScriptPuzzleScene3", {"BackToPuzzleScene3", "Qponski/Menu3/QpPuzzleScene3"}},
    {"PrBackButtonScriptPuzzleScene3", {"BackToPuzzleScene3", "Pr/Menu3/PrPuzzleScene3"}},
    {"RuBackButtonScriptPuzzleScene3", {"BackToPuzzleScene3", "Ruski/Menu3/RuPuzzleScene3"}},

    // Back to the Menu4 category scene.
    {"BackButtonDraw", {"backToSampleScene3", "Paint Book 2d/Scenes/SampleScene3"}},
    {"DeBackButtonDraw", {"backToDeSampleScene3", "Paint Book 2d/Scenes/DeSampleScene3"}},
    {"ArBackButtonDraw", {"backToSampleScene3", "Ar/Menu4/ArSampleScene3"}},
    {"ChBackButtonDraw", {"backToSampleScene3", "Ch/Menu4/ChSampleScene3"}},
    {"FrBackButtonDraw", {"backToSampleScene3", "Frenski/Menu4/FrSampleScene3"}},
    {"IsBackButtonDraw", {"backToSampleScene3", "Ispanski/Menu4/IsSampleScene3"}},
    {"ItBackButtonDraw", {"backToSampleScene3", "It/Menu4/ItSampleScene3"}},
    {"QpBackButtonDraw", {"backToSampleScene3", "Qponski/Menu4/QpSampleScene3"}},
    {"PrBackButtonDraw", {"backToSampleScene3", "Pr/Menu4/PrSampleScene3"}},
    {"RuBackButtonDraw", {"backToSampleScene3", "Ruski/Menu4/RuSampleScene3"}},
};
// The main menu group has twelve rows, as three German classes open the same scene, and the four
// category groups have ten each: 12 + 4 * 10 = 52. Adding or dropping a row without changing this
// number stops the build; a mistyped name or scene text does not.
static_assert(std::size(kBackButtonRows) == 52);

// Puts the rows into the RouteClass form that RouteButton::describe reads, at compile time. A
// RouteClass holds only a span of its routes, so the routes must outlive it. The rows are
// constants at namespace scope and last for the whole run; moving them into a function as ordinary
// locals would break that.
constexpr auto kBackButtonClasses = asRouteClasses(kBackButtonRows);

}  // namespace

// The span views the constant above, so it stays valid for the whole run and the caller has
// nothing to free. registerNavigationTypes walks it and registers one RouteButton type per entry.
std::span<const RouteClass> backButtonClasses() { return kBackButtonClasses; }

}  // namespace playtree::navigation
