// Next-level buttons of the Spanish levels: each operation opens the level it is named after.
#include "navigation/tables/parts.h"
#include "navigation/tables/shared_next_routes.h"

#include <iterator>

namespace playtree::navigation {

// One route a line, as the tables are read and checked.
// clang-format off

namespace {

// Lists, as data fixed at compile time, which scene path each next-level operation of this edition
// leads to. The routes are grouped in three blocks, and the last block is joined with the German
// puzzle routes from shared_next_routes.h. kSpanishNextButtons then ties each block to a class
// name and is the one table declared in parts.h for use outside. The checks at the end run while
// compiling, so a dropped class, a half-written row or a wrong total stops the build. In this
// first block the operations are named after their target, so the 29 rows run from 02 to 30 and
// none leads to level 01.
constexpr Route kNextButtonAnimals[] = {
    {"GoToNextLevel02", "Ispanski/Menu1/Level/IsLevel02"},
    {"GoToNextLevel03", "Ispanski/Menu1/Level/IsLevel03"},
    {"GoToNextLevel04", "Ispanski/Menu1/Level/IsLevel04"},
    {"GoToNextLevel05", "Ispanski/Menu1/Level/IsLevel05"},
    {"GoToNextLevel06", "Ispanski/Menu1/Level/IsLevel06"},
    {"GoToNextLevel07", "Ispanski/Menu1/Level/IsLevel07"},
    {"GoToNextLevel08", "Ispanski/Menu1/Level/IsLevel08"},
    {"GoToNextLevel09", "Ispanski/Menu1/Level/IsLevel09"},
    {"GoToNextLevel10", "Ispanski/Menu1/Level/IsLevel10"},
    {"GoToNextLevel11", "Ispanski/Menu1/Level/IsLevel11"},
    {"GoToNextLevel12", "Ispanski/Menu1/Level/IsLevel12"},
    {"GoToNextLevel13", "Ispanski/Menu1/Level/IsLevel13"},
    {"GoToNextLevel14", "Ispanski/Menu1/Level/IsLevel14"},
    {"GoToNextLevel15", "Ispanski/Menu1/Level/IsLevel15"},
    {"GoToNextLevel16", "Ispanski/Menu1/Level/IsLevel16"},
    {"GoToNextLevel17", "Ispanski/Menu1/Level/IsLevel17"},
    {"GoToNextLevel18", "Ispanski/Menu1/Level/IsLevel18"},
    {"GoToNextLevel19", "Ispanski/Menu1/Level/IsLevel19"},
    {"GoToNextLevel20", "Ispanski/Menu1/Level/IsLevel20"},
    {"GoToNextLevel21", "Ispanski/Menu1/Level/IsLevel21"},
    {"GoToNextLevel22", "Ispanski/Menu1/Level/IsLevel22"},
    {"GoToNextLevel23", "Ispanski/Menu1/Level/IsLevel23"},
    {"GoToNextLevel24", "Ispanski/Menu1/Level/IsLevel24"},
    {"GoToNextLevel25", "Ispanski/Menu1/Level/IsLevel25"},
    {"GoToNextLevel26", "Ispanski/Menu1/Level/IsLevel26"},
    {"GoToNextLevel27", "Ispanski/Menu1/Level/IsLevel27"},
    {"GoToNextLevel28", "Ispanski/Menu1/Level/IsLevel28"},
    {"GoToNextLevel29", "Ispanski/Menu1/Level/IsLevel29"},
    {"GoToNextLevel30", "Ispanski/Menu1/Level/IsLevel30"},
};

// The 19 rows for targets 2 to 20 write the number without a leading zero in both columns, so
// level 2 is "backToNextSceneDraw2" and "IsDraw2", unlike the two-digit names of the other blocks.
// Both are plain strings that the checks below test only for being non-empty, so the spelling has
// to be kept by hand.
constexpr Route kNextButtonDraw[] = {
    {"backToNextSceneDraw2", "Ispanski/Menu4/Level/IsDraw2"},
    {"backToNextSceneDraw3", "Ispanski/Menu4/Level/IsDraw3"},
    {"backToNextSceneDraw4", "Ispanski/Menu4/Level/IsDraw4"},
    {"backToNextSceneDraw5", "Ispanski/Menu4/Level/IsDraw5"},
    {"backToNextSceneDraw6", "Ispanski/Menu4/Level/IsDraw6"},
    {"backToNextSceneDraw7", "Ispanski/Menu4/Level/IsDraw7"},
    {"backToNextSceneDraw8", "Ispanski/Menu4/Level/IsDraw8"},
    {"backToNextSceneDraw9", "Ispanski/Menu4/Level/IsDraw9"},
    {"backToNextSceneDraw10", "Ispanski/Menu4/Level/IsDraw10"},
    {"backToNextSceneDraw11", "Ispanski/Menu4/Level/IsDraw11"},
    {"backToNextSceneDraw12", "Ispanski/Menu4/Level/IsDraw12"},
    {"backToNextSceneDraw13", "Ispanski/Menu4/Level/IsDraw13"},
    {"backToNextSceneDraw14", "Ispanski/Menu4/Level/IsDraw14"},
    {"backToNextSceneDraw15", "Ispanski/Menu4/Level/IsDraw15"},
    {"backToNextSceneDraw16", "Ispanski/Menu4/Level/IsDraw16"},
    {"backToNextSceneDraw17", "Ispanski/Menu4/Level/IsDraw17"},
    {"backToNextSceneDraw18", "Ispanski/Menu4/Level/IsDraw18"},
    {"backToNextSceneDraw19", "Ispanski/Menu4/Level/IsDraw19"},
    {"backToNextSceneDraw20", "Ispanski/Menu4/Level/IsDraw20"},
};

// Two runs of 19 rows, 38 in all, kept in one array because a single class offers both. From level
// 11 on the puzzle scenes carry an extra zero that their operations do not:
// "GoToNextButtonPuzzle11" leads to "IsPuzzle011", while 10 still leads to "IsPuzzle10".
constexpr Route kStickerAndPuzzleRoutes[] = {
    // Menu2 levels
    {"GoToNextButtonStickers02", "Ispanski/Menu2/Level/IsStickers02"},
    {"GoToNextButtonStickers03", "Ispanski/Menu2/Level/IsStickers03"},
    {"GoToNextButtonStickers04", "Ispanski/Menu2/Level/IsStickers04"},
    {"GoToNextButtonStickers05", "Ispanski/Menu2/Level/IsStickers05"},
    {"GoToNextButtonStickers06", "Ispanski/Menu2/Level/IsStickers06"},
    {"GoToNextButtonStickers07", "Ispanski/Menu2/Level/IsStickers07"},
    {"GoToNextButtonStickers08", "Ispanski/Menu2/Level/IsStickers08"},
    {"GoToNextButtonStickers09", "Ispanski/Menu2/Level/IsStickers09"},
    {"GoToNextButtonStickers10", "Ispanski/Menu2/Level/IsStickers10"},
    {"GoToNextButtonStickers11", "Ispanski/Menu2/Level/IsStickers11"},
    {"GoToNextButtonStickers12", "Ispanski/Menu2/Level/IsStickers12"},
    {"GoToNextButtonStickers13", "Ispanski/Menu2/Level/IsStickers13"},
    {"GoToNextButtonStickers14", "Ispanski/Menu2/Level/IsStickers14"},
    {"GoToNextButtonStickers15", "Ispanski/Menu2/Level/IsStickers15"},
    {"GoToNextButtonStickers16", "Ispanski/Menu2/Level/IsStickers16"},
    {"GoToNextButtonStickers17", "Ispanski/Menu2/Level/IsStickers17"},
    {"GoToNextButtonStickers18", "Ispanski/Menu2/Level/IsStickers18"},
    {"GoToNextButtonStickers19", "Ispanski/Menu2/Level/IsStickers19"},
    {"GoToNextButtonStickers20", "Ispanski/Menu2/Level/IsStickers20"},
    // Menu3 levels
    {"GoToNextButtonPuzzle02", "Ispanski/Menu3/Level/IsPuzzle02"},
    {"GoToNextButtonPuzzle03", "Ispanski/Menu3/Level/IsPuzzle03"},
    {"GoToNextButtonPuzzle04", "Ispanski/Menu3/Level/IsPuzzle04"},
    {"GoToNextButtonPuzzle05", "Ispanski/Menu3/Level/IsPuzzle05"},
    {"GoToNextButtonPuzzle06", "Ispanski/Menu3/Level/IsPuzzle06"},
    {"GoToNextButtonPuzzle07", "Ispanski/Menu3/Level/IsPuzzle07"},
    {"GoToNextButtonPuzzle08", "Ispanski/Menu3/Level/IsPuzzle08"},
    {"GoToNextButtonPuzzle09", "Ispanski/Menu3/Level/IsPuzzle09"},
    {"GoToNextButtonPuzzle10", "Ispanski/Menu3/Level/IsPuzzle10"},
    {"GoToNextButtonPuzzle11", "Ispanski/Menu3/Level/IsPuzzle011"},
    {"GoToNextButtonPuzzle12", "Ispanski/Menu3/Level/IsPuzzle012"},
    {"GoToNextButtonPuzzle13", "Ispanski/Menu3/Level/IsPuzzle013"},
    {"GoToNextButtonPuzzle14", "Ispanski/Menu3/Level/IsPuzzle014"},
    {"GoToNextButtonPuzzle15", "Ispanski/Menu3/Level/IsPuzzle015"},
    {"GoToNextButtonPuzzle16", "Ispanski/Menu3/Level/IsPuzzle016"},
    {"GoToNextButtonPuzzle17", "Ispanski/Menu3/Level/IsPuzzle017"},
    {"GoToNextButtonPuzzle18", "Ispanski/Menu3/Level/IsPuzzle018"},
    {"GoToNextButtonPuzzle19", "Ispanski/Menu3/Level/IsPuzzle019"},
    {"GoToNextButtonPuzzle20", "Ispanski/Menu3/Level/IsPuzzle020"},
};

// Then the routes into the German puzzles, as every edition with puzzles has them.
constexpr auto kNextButtonStickers02 = join(kStickerAndPuzzleRoutes, kGermanPuzzleNextRoutes);


}  // namespace

// The extern declaration in parts.h gives this table external linkage; a constexpr array without
// it would be private to this file. It also fixes the bound at 3, so a fourth row does not
// compile. The rows refer to the route arrays above, which therefore need static storage.
constexpr RouteClass kSpanishNextButtons[] = {
    {"IsNextButtonAnimals", kNextButtonAnimals},
    {"IsNextButtonDraw", kNextButtonDraw},
    {"IsNextButtonStickers02", kNextButtonStickers02},
};
// Reads the bound taken from parts.h, not the number of rows written, so it fails when the
// declaration there changes.
static_assert(std::size(kSpanishNextButtons) == 3);
// Looks inside the classes too: a route with an empty operation or scene also fails.
static_assert(everyClassFilled(kSpanishNextButtons));  // the bound comes from parts.h: a missing class would be empty
// 29 + 19 + 57 = 105, where 57 is the 38 sticker and puzzle rows plus the 19 joined German ones.
// Adding or removing a route means changing the expected count in parts.h, which this edition
// takes from kRegularNextRoutes along with six others.
static_assert(routeCount(kSpanishNextButtons) == kSpanishNextRoutes);
// No row here sets advertFirst, and the German routes are joined unmarked. Passing them through
// withAdvertFirst would make this count 1.
static_assert(advertCount(kSpanishNextButtons) == 0);

// clang-format on

}  // namespace playtree::navigation
