// Next-level buttons of the Japanese levels: each operation opens the level it is named after.
#include "navigation/tables/parts.h"
#include "navigation/tables/shared_next_routes.h"

#include <iterator>

namespace playtree::navigation {

// One route a line, as the tables are read and checked.
// clang-format off

namespace {

// Ties the operation names of the Japanese next buttons to scene paths, most of them under
// Qponski/ and with scene names starting in Qp. The route arrays are visible only in this
// translation unit; kJapaneseNextButtons lists them by class name and is the one table offered to
// the rest of the program. Nothing runs to build it: the data is constant, and the assertions
// below it are settled during compilation. In this array the two-digit level number is the same in
// the operation and the scene, from 02 to 30, for 29 routes.
constexpr Route kNextButtonAnimals[] = {
    {"GoToNextLevel02", "Qponski/Menu1/Level/QpLevel02"},
    {"GoToNextLevel03", "Qponski/Menu1/Level/QpLevel03"},
    {"GoToNextLevel04", "Qponski/Menu1/Level/QpLevel04"},
    {"GoToNextLevel05", "Qponski/Menu1/Level/QpLevel05"},
    {"GoToNextLevel06", "Qponski/Menu1/Level/QpLevel06"},
    {"GoToNextLevel07", "Qponski/Menu1/Level/QpLevel07"},
    {"GoToNextLevel08", "Qponski/Menu1/Level/QpLevel08"},
    {"GoToNextLevel09", "Qponski/Menu1/Level/QpLevel09"},
    {"GoToNextLevel10", "Qponski/Menu1/Level/QpLevel10"},
    {"GoToNextLevel11", "Qponski/Menu1/Level/QpLevel11"},
    {"GoToNextLevel12", "Qponski/Menu1/Level/QpLevel12"},
    {"GoToNextLevel13", "Qponski/Menu1/Level/QpLevel13"},
    {"GoToNextLevel14", "Qponski/Menu1/Level/QpLevel14"},
    {"GoToNextLevel15", "Qponski/Menu1/Level/QpLevel15"},
    {"GoToNextLevel16", "Qponski/Menu1/Level/QpLevel16"},
    {"GoToNextLevel17", "Qponski/Menu1/Level/QpLevel17"},
    {"GoToNextLevel18", "Qponski/Menu1/Level/QpLevel18"},
    {"GoToNextLevel19", "Qponski/Menu1/Level/QpLevel19"},
    {"GoToNextLevel20", "Qponski/Menu1/Level/QpLevel20"},
    {"GoToNextLevel21", "Qponski/Menu1/Level/QpLevel21"},
    {"GoToNextLevel22", "Qponski/Menu1/Level/QpLevel22"},
    {"GoToNextLevel23", "Qponski/Menu1/Level/QpLevel23"},
    {"GoToNextLevel24", "Qponski/Menu1/Level/QpLevel24"},
    {"GoToNextLevel25", "Qponski/Menu1/Level/QpLevel25"},
    {"GoToNextLevel26", "Qponski/Menu1/Level/QpLevel26"},
    {"GoToNextLevel27", "Qponski/Menu1/Level/QpLevel27"},
    {"GoToNextLevel28", "Qponski/Menu1/Level/QpLevel28"},
    {"GoToNextLevel29", "Qponski/Menu1/Level/QpLevel29"},
    {"GoToNextLevel30", "Qponski/Menu1/Level/QpLevel30"},
};

// Here the number has no padding, so targets 2 to 9 are a single digit in both the operation and
// the scene. An operation written as backToNextSceneDraw02 would be a different string from the
// one in the table. The run ends at 20 and holds 19 routes.
constexpr Route kNextButtonDraw[] = {
    {"backToNextSceneDraw2", "Qponski/Menu4/Level/QpDraw2"},
    {"backToNextSceneDraw3", "Qponski/Menu4/Level/QpDraw3"},
    {"backToNextSceneDraw4", "Qponski/Menu4/Level/QpDraw4"},
    {"backToNextSceneDraw5", "Qponski/Menu4/Level/QpDraw5"},
    {"backToNextSceneDraw6", "Qponski/Menu4/Level/QpDraw6"},
    {"backToNextSceneDraw7", "Qponski/Menu4/Level/QpDraw7"},
    {"backToNextSceneDraw8", "Qponski/Menu4/Level/QpDraw8"},
    {"backToNextSceneDraw9", "Qponski/Menu4/Level/QpDraw9"},
    {"backToNextSceneDraw10", "Qponski/Menu4/Level/QpDraw10"},
    {"backToNextSceneDraw11", "Qponski/Menu4/Level/QpDraw11"},
    {"backToNextSceneDraw12", "Qponski/Menu4/Level/QpDraw12"},
    {"backToNextSceneDraw13", "Qponski/Menu4/Level/QpDraw13"},
    {"backToNextSceneDraw14", "Qponski/Menu4/Level/QpDraw14"},
    {"backToNextSceneDraw15", "Qponski/Menu4/Level/QpDraw15"},
    {"backToNextSceneDraw16", "Qponski/Menu4/Level/QpDraw16"},
    {"backToNextSceneDraw17", "Qponski/Menu4/Level/QpDraw17"},
    {"backToNextSceneDraw18", "Qponski/Menu4/Level/QpDraw18"},
    {"backToNextSceneDraw19", "Qponski/Menu4/Level/QpDraw19"},
    {"backToNextSceneDraw20", "Qponski/Menu4/Level/QpDraw20"},
};

constexpr Route kStickerAndPuzzleRoutes[] = {
    // Menu2 levels
    {"GoToNextButtonStickers02", "Qponski/Menu2/Level/QpStickers02"},
    {"GoToNextButtonStickers03", "Qponski/Menu2/Level/QpStickers03"},
    {"GoToNextButtonStickers04", "Qponski/Menu2/Level/QpStickers04"},
    {"GoToNextButtonStickers05", "Qponski/Menu2/Level/QpStickers05"},
    {"GoToNextButtonStickers06", "Qponski/Menu2/Level/QpStickers06"},
    {"GoToNextButtonStickers07", "Qponski/Menu2/Level/QpStickers07"},
    {"GoToNextButtonStickers08", "Qponski/Menu2/Level/QpStickers08"},
    {"GoToNextButtonStickers09", "Qponski/Menu2/Level/QpStickers09"},
    {"GoToNextButtonStickers10", "Qponski/Menu2/Level/QpStickers10"},
    {"GoToNextButtonStickers11", "Qponski/Menu2/Level/QpStickers11"},
    {"GoToNextButtonStickers12", "Qponski/Menu2/Level/QpStickers12"},
    {"GoToNextButtonStickers13", "Qponski/Menu2/Level/QpStickers13"},
    {"GoToNextButtonStickers14", "Qponski/Menu2/Level/QpStickers14"},
    {"GoToNextButtonStickers15", "Qponski/Menu2/Level/QpStickers15"},
    {"GoToNextButtonStickers16", "Qponski/Menu2/Level/QpStickers16"},
    {"GoToNextButtonStickers17", "Qponski/Menu2/Level/QpStickers17"},
    {"GoToNextButtonStickers18", "Qponski/Menu2/Level/QpStickers18"},
    {"GoToNextButtonStickers19", "Qponski/Menu2/Level/QpStickers19"},
    {"GoToNextButtonStickers20", "Qponski/Menu2/Level/QpStickers20"},
    // Menu3 levels
    {"GoToNextButtonPuzzle02", "Qponski/Menu3/Level/QpPuzzle02"},
    {"GoToNextButtonPuzzle03", "Qponski/Menu3/Level/QpPuzzle03"},
    {"GoToNextButtonPuzzle04", "Qponski/Menu3/Level/QpPuzzle04"},
    {"GoToNextButtonPuzzle05", "Qponski/Menu3/Level/QpPuzzle05"},
    {"GoToNextButtonPuzzle06", "Qponski/Menu3/Level/QpPuzzle06"},
    {"GoToNextButtonPuzzle07", "Qponski/Menu3/Level/QpPuzzle07"},
    {"GoToNextButtonPuzzle08", "Qponski/Menu3/Level/QpPuzzle08"},
    {"GoToNextButtonPuzzle09", "Qponski/Menu3/Level/QpPuzzle09"},
    {"GoToNextButtonPuzzle10", "Qponski/Menu3/Level/QpPuzzle10"},
    {"GoToNextButtonPuzzle11", "Qponski/Menu3/Level/QpPuzzle011"},
    {"GoToNextButtonPuzzle12", "Qponski/Menu3/Level/QpPuzzle012"},
    {"GoToNextButtonPuzzle13", "Qponski/Menu3/Level/QpPuzzle013"},
    {"GoToNextButtonPuzzle14", "Qponski/Menu3/Level/QpPuzzle014"},
    {"GoToNextButtonPuzzle15", "Qponski/Menu3/Level/QpPuzzle015"},
    {"GoToNextButtonPuzzle16", "Qponski/Menu3/Level/QpPuzzle016"},
    {"GoToNextButtonPuzzle17", "Qponski/Menu3/Level/QpPuzzle017"},
    {"GoToNextButtonPuzzle18", "Qponski/Menu3/Level/QpPuzzle018"},
    {"GoToNextButtonPuzzle19", "Qponski/Menu3/Level/QpPuzzle019"},
    {"GoToNextButtonPuzzle20", "Qponski/Menu3/Level/QpPuzzle020"},
};

// Then the routes into the German puzzles, as every edition with puzzles has them.
constexpr auto kNextButtonStickers02 = join(kStickerAndPuzzleRoutes, kGermanPuzzleNextRoutes);


}  // namespace

// The arrays have to be defined before this point, since each entry names one of them. Class names
// start with Qp, like the scenes, although the table itself is called Japanese; a search for the
// language name will not find them. An entry refers to its array by name, so routes added to an
// existing array belong to the class without any change here.
constexpr RouteClass kJapaneseNextButtons[] = {
    {"QpNextButtonAnimals", kNextButtonAnimals},
    {"QpNextButtonDraw", kNextButtonDraw},
    {"QpNextButtonStickers02", kNextButtonStickers02},
};
// Leaves two places to keep in step when a class is added or removed: the bound in parts.h and
// this number. The list above is not what is measured, because an array declared earlier with a
// bound keeps that bound even when the definition leaves the brackets empty.
static_assert(std::size(kJapaneseNextButtons) == 3);
// With the bound at 3, forgetting QpNextButtonStickers02 would leave two real classes and an empty
// third. The size would still be 3; this check fails and points to the list itself, before the
// route total is looked into.
static_assert(everyClassFilled(kJapaneseNextButtons));  // the bound comes from parts.h: a missing class would be empty
// The expected sum is 29 + 19 + 57 = 105, the same as for the French and Italian tables, but it is
// held in a constant of its own, so one language can gain levels without touching the others. A
// level 31 would make the sum 106 and call for the same step in kJapaneseNextRoutes.
static_assert(routeCount(kJapaneseNextButtons) == kJapaneseNextRoutes);
// None of the 105 rows gives a third value, so the count is zero. To put an advert on a route, add
// true after its scene path and raise this number by one in the same change.
static_assert(advertCount(kJapaneseNextButtons) == 0);

// clang-format on

}  // namespace playtree::navigation
