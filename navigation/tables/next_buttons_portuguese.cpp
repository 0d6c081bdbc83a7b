// Next-level buttons of the Portuguese levels: each operation opens the level it is named after.
#include "navigation/tables/parts.h"
#include "navigation/tables/shared_next_routes.h"

#include <iterator>

namespace playtree::navigation {

// One route a line, as the tables are read and checked.
// clang-format off

namespace {

// Compile-time tables that send each next-level button of the Portuguese screens to a scene path.
// Three private route lists are gathered into one array of named classes, and static_asserts then
// check that array while compiling, so nothing runs at start-up. A route is a pair of operation
// name and scene path, and an operation is only meaningful together with its class, because the
// Russian and Spanish tables use the same operation names. This first list runs from 02 to 30,
// which gives 29 routes, all under Pr/Menu1/Level.
constexpr Route kNextButtonAnimals[] = {
    {"GoToNextLevel02", "Pr/Menu1/Level/PrLevel02"},
    {"GoToNextLevel03", "Pr/Menu1/Level/PrLevel03"},
    {"GoToNextLevel04", "Pr/Menu1/Level/PrLevel04"},
    {"GoToNextLevel05", "Pr/Menu1/Level/PrLevel05"},
    {"GoToNextLevel06", "Pr/Menu1/Level/PrLevel06"},
    {"GoToNextLevel07", "Pr/Menu1/Level/PrLevel07"},
    {"GoToNextLevel08", "Pr/Menu1/Level/PrLevel08"},
    {"GoToNextLevel09", "Pr/Menu1/Level/PrLevel09"},
    {"GoToNextLevel10", "Pr/Menu1/Level/PrLevel10"},
    {"GoToNextLevel11", "Pr/Menu1/Level/PrLevel11"},
    {"GoToNextLevel12", "Pr/Menu1/Level/PrLevel12"},
    {"GoToNextLevel13", "Pr/Menu1/Level/PrLevel13"},
    {"GoToNextLevel14", "Pr/Menu1/Level/PrLevel14"},
    {"GoToNextLevel15", "Pr/Menu1/Level/PrLevel15"},
    {"GoToNextLevel16", "Pr/Menu1/Level/PrLevel16"},
    {"GoToNextLevel17", "Pr/Menu1/Level/PrLevel17"},
    {"GoToNextLevel18", "Pr/Menu1/Level/PrLevel18"},
    {"GoToNextLevel19", "Pr/Menu1/Level/PrLevel19"},
    {"GoToNextLevel20", "Pr/Menu1/Level/PrLevel20"},
    {"GoToNextLevel21", "Pr/Menu1/Level/PrLevel21"},
    {"GoToNextLevel22", "Pr/Menu1/Level/PrLevel22"},
    {"GoToNextLevel23", "Pr/Menu1/Level/PrLevel23"},
    {"GoToNextLevel24", "Pr/Menu1/Level/PrLevel24"},
    {"GoToNextLevel25", "Pr/Menu1/Level/PrLevel25"},
    {"GoToNextLevel26", "Pr/Menu1/Level/PrLevel26"},
    {"GoToNextLevel27", "Pr/Menu1/Level/PrLevel27"},
    {"GoToNextLevel28", "Pr/Menu1/Level/PrLevel28"},
    {"GoToNextLevel29", "Pr/Menu1/Level/PrLevel29"},
    {"GoToNextLevel30", "Pr/Menu1/Level/PrLevel30"},
};

// Numbers here carry no leading zero, on either side of the pair: the first entry is Draw2, not
// Draw02 as the animal and sticker lists would write it. The operations begin with "backTo" yet
// lead forward, so backToNextSceneDraw2 opens PrDraw2. Levels 2 to 20 make 19 routes.
constexpr Route kNextButtonDraw[] = {
    {"backToNextSceneDraw2", "Pr/Menu4/Level/PrDraw2"},
    {"backToNextSceneDraw3", "Pr/Menu4/Level/PrDraw3"},
    {"backToNextSceneDraw4", "Pr/Menu4/Level/PrDraw4"},
    {"backToNextSceneDraw5", "Pr/Menu4/Level/PrDraw5"},
    {"backToNextSceneDraw6", "Pr/Menu4/Level/PrDraw6"},
    {"backToNextSceneDraw7", "Pr/Menu4/Level/PrDraw7"},
    {"backToNextSceneDraw8", "Pr/Menu4/Level/PrDraw8"},
    {"backToNextSceneDraw9", "Pr/Menu4/Level/PrDraw9"},
    {"backToNextSceneDraw10", "Pr/Menu4/Level/PrDraw10"},
    {"backToNextSceneDraw11", "Pr/Menu4/Level/PrDraw11"},
    {"backToNextSceneDraw12", "Pr/Menu4/Level/PrDraw12"},
    {"backToNextSceneDraw13", "Pr/Menu4/Level/PrDraw13"},
    {"backToNextSceneDraw14", "Pr/Menu4/Level/PrDraw14"},
    {"backToNextSceneDraw15", "Pr/Menu4/Level/PrDraw15"},
    {"backToNextSceneDraw16", "Pr/Menu4/Level/PrDraw16"},
    {"backToNextSceneDraw17", "Pr/Menu4/Level/PrDraw17"},
    {"backToNextSceneDraw18", "Pr/Menu4/Level/PrDraw18"},
    {"backToNextSceneDraw19", "Pr/Menu4/Level/PrDraw19"},
    {"backToNextSceneDraw20", "Pr/Menu4/Level/PrDraw20"},
};

constexpr Route kStickerAndPuzzleRoutes[] = {
    // Menu2 levels
    {"GoToNextButtonStickers02", "Pr/Menu2/Level/PrStickers02"},
    {"GoToNextButtonStickers03", "Pr/Menu2/Level/PrStickers03"},
    {"GoToNextButtonStickers04", "Pr/Menu2/Level/PrStickers04"},
    {"GoToNextButtonStickers05", "Pr/Menu2/Level/PrStickers05"},
    {"GoToNextButtonStickers06", "Pr/Menu2/Level/PrStickers06"},
    {"GoToNextButtonStickers07", "Pr/Menu2/Level/PrStickers07"},
    {"GoToNextButtonStickers08", "Pr/Menu2/Level/PrStickers08"},
    {"GoToNextButtonStickers09", "Pr/Menu2/Level/PrStickers09"},
    {"GoToNextButtonStickers10", "Pr/Menu2/Level/PrStickers10"},
    {"GoToNextButtonStickers11", "Pr/Menu2/Level/PrStickers11"},
    {"GoToNextButtonStickers12", "Pr/Menu2/Level/PrStickers12"},
    {"GoToNextButtonStickers13", "Pr/Menu2/Level/PrStickers13"},
    {"GoToNextButtonStickers14", "Pr/Menu2/Level/PrStickers14"},
    {"GoToNextButtonStickers15", "Pr/Menu2/Level/PrStickers15"},
    {"GoToNextButtonStickers16", "Pr/Menu2/Level/PrStickers16"},
    {"GoToNextButtonStickers17", "Pr/Menu2/Level/PrStickers17"},
    {"GoToNextButtonStickers18", "Pr/Menu2/Level/PrStickers18"},
    {"GoToNextButtonStickers19", "Pr/Menu2/Level/PrStickers19"},
    {"GoToNextButtonStickers20", "Pr/Menu2/Level/PrStickers20"},
    // Menu3 levels
    {"GoToNextButtonPuzzle02", "Pr/Menu3/Level/PrPuzzle02"},
    {"GoToNextButtonPuzzle03", "Pr/Menu3/Level/PrPuzzle03"},
    {"GoToNextButtonPuzzle04", "Pr/Menu3/Level/PrPuzzle04"},
    {"GoToNextButtonPuzzle05", "Pr/Menu3/Level/PrPuzzle05"},
    {"GoToNextButtonPuzzle06", "Pr/Menu3/Level/PrPuzzle06"},
    {"GoToNextButtonPuzzle07", "Pr/Menu3/Level/PrPuzzle07"},
    {"GoToNextButtonPuzzle08", "Pr/Menu3/Level/PrPuzzle08"},
    {"GoToNextButtonPuzzle09", "Pr/Menu3/Level/PrPuzzle09"},
    {"GoToNextButtonPuzzle10", "Pr/Menu3/Level/PrPuzzle10"},
    {"GoToNextButtonPuzzle11", "Pr/Menu3/Level/PrPuzzle011"},
    {"GoToNextButtonPuzzle12", "Pr/Menu3/Level/PrPuzzle012"},
    {"GoToNextButtonPuzzle13", "Pr/Menu3/Level/PrPuzzle013"},
    {"GoToNextButtonPuzzle14", "Pr/Menu3/Level/PrPuzzle014"},
    {"GoToNextButtonPuzzle15", "Pr/Menu3/Level/PrPuzzle015"},
    {"GoToNextButtonPuzzle16", "Pr/Menu3/Level/PrPuzzle016"},
    {"GoToNextButtonPuzzle17", "Pr/Menu3/Level/PrPuzzle017"},
    {"GoToNextButtonPuzzle18", "Pr/Menu3/Level/PrPuzzle018"},
    {"GoToNextButtonPuzzle19", "Pr/Menu3/Level/PrPuzzle019"},
    {"GoToNextButtonPuzzle20", "Pr/Menu3/Level/PrPuzzle020"},
};

// Then the routes into the German puzzles, as every edition with puzzles has them.
constexpr auto kNextButtonStickers02 = join(kStickerAndPuzzleRoutes, kGermanPuzzleNextRoutes);


}  // namespace

// Sits outside the unnamed namespace, unlike the lists it gathers, because parts.h declares it for
// use elsewhere. The "Pr" in each class name is what sets these entries apart from the Russian and
// Spanish ones, whose operations have the same names. The lists have static storage, so they last
// as long as the program.
constexpr RouteClass kPortugueseNextButtons[] = {
    {"PrNextButtonAnimals", kNextButtonAnimals},
    {"PrNextButtonDraw", kNextButtonDraw},
    {"PrNextButtonStickers02", kNextButtonStickers02},
};
// The size is that of the declaration in parts.h, not a count of the lines above. Leaving out a
// class therefore still passes here and is caught by the next check, while changing the declared
// bound without changing this 3 stops the build.
static_assert(std::size(kPortugueseNextButtons) == 3);
static_assert(everyClassFilled(kPortugueseNextButtons));  // the bound comes from parts.h: a missing class would be empty
// The lists above hold 29 + 19 + 57 = 105 routes. Adding or removing a route means changing
// kPortugueseNextRoutes in the same edit, or this file no longer compiles.
static_assert(routeCount(kPortugueseNextButtons) == kPortugueseNextRoutes);
// Every route above is written with just an operation and a path. An entry that advertCount counts
// would break the build here until the expected zero is changed too.
static_assert(advertCount(kPortugueseNextButtons) == 0);

// clang-format on

}  // namespace playtree::navigation
