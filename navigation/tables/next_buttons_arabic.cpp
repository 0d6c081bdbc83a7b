// Next-level buttons of the Arabic levels: each operation opens the level it is named after.
#include "navigation/tables/parts.h"

#include <iterator>

namespace playtree::navigation {

// One route a line, as the tables are read and checked.
// clang-format off

namespace {

// Lists the routes of three Arabic classes, pairing an operation name with the scene path it
// opens, and gathers them in one class list that next_buttons.cpp joins with the other editions.
// The route arrays are private to this file, so their names can be reused in the other edition
// files, while the class list stands outside the unnamed namespace to be reachable from there.
// Numbering starts at 2, because no route here leads on to a first level. In this first table the
// level number has two digits in both columns, and levels 02 to 30 make 29 rows.
constexpr Route kNextButtonAnimals[] = {
    {"GoToNextLevel02", "Ar/Menu1/Level/ArLevel02"},
    {"GoToNextLevel03", "Ar/Menu1/Level/ArLevel03"},
    {"GoToNextLevel04", "Ar/Menu1/Level/ArLevel04"},
    {"GoToNextLevel05", "Ar/Menu1/Level/ArLevel05"},
    {"GoToNextLevel06", "Ar/Menu1/Level/ArLevel06"},
    {"GoToNextLevel07", "Ar/Menu1/Level/ArLevel07"},
    {"GoToNextLevel08", "Ar/Menu1/Level/ArLevel08"},
    {"GoToNextLevel09", "Ar/Menu1/Level/ArLevel09"},
    {"GoToNextLevel10", "Ar/Menu1/Level/ArLevel10"},
    {"GoToNextLevel11", "Ar/Menu1/Level/ArLevel11"},
    {"GoToNextLevel12", "Ar/Menu1/Level/ArLevel12"},
    {"GoToNextLevel13", "Ar/Menu1/Level/ArLevel13"},
    {"GoToNextLevel14", "Ar/Menu1/Level/ArLevel14"},
    {"GoToNextLevel15", "Ar/Menu1/Level/ArLevel15"},
    {"GoToNextLevel16", "Ar/Menu1/Level/ArLevel16"},
    {"GoToNextLevel17", "Ar/Menu1/Level/ArLevel17"},
    {"GoToNextLevel18", "Ar/Menu1/Level/ArLevel18"},
    {"GoToNextLevel19", "Ar/Menu1/Level/ArLevel19"},
    {"GoToNextLevel20", "Ar/Menu1/Level/ArLevel20"},
    {"GoToNextLevel21", "Ar/Menu1/Level/ArLevel21"},
    {"GoToNextLevel22", "Ar/Menu1/Level/ArLevel22"},
    {"GoToNextLevel23", "Ar/Menu1/Level/ArLevel23"},
    {"GoToNextLevel24", "Ar/Menu1/Level/ArLevel24"},
    {"GoToNextLevel25", "Ar/Menu1/Level/ArLevel25"},
    {"GoToNextLevel26", "Ar/Menu1/Level/ArLevel26"},
    {"GoToNextLevel27", "Ar/Menu1/Level/ArLevel27"},
    {"GoToNextLevel28", "Ar/Menu1/Level/ArLevel28"},
    {"GoToNextLevel29", "Ar/Menu1/Level/ArLevel29"},
    {"GoToNextLevel30", "Ar/Menu1/Level/ArLevel30"},
};

// The numbers have no leading zero in this table, in the operation or in the scene:
// backToNextSceneDraw2 opens ArDraw2, not ArDraw02. Despite the word back in the operation names,
// the target is the numbered scene in the same name. Numbers 2 to 20 make 19 rows.
constexpr Route kNextButtonDraw[] = {
    {"backToNextSceneDraw2", "Ar/Menu4/Level/ArDraw2"},
    {"backToNextSceneDraw3", "Ar/Menu4/Level/ArDraw3"},
    {"backToNextSceneDraw4", "Ar/Menu4/Level/ArDraw4"},
    {"backToNextSceneDraw5", "Ar/Menu4/Level/ArDraw5"},
    {"backToNextSceneDraw6", "Ar/Menu4/Level/ArDraw6"},
    {"backToNextSceneDraw7", "Ar/Menu4/Level/ArDraw7"},
    {"backToNextSceneDraw8", "Ar/Menu4/Level/ArDraw8"},
    {"backToNextSceneDraw9", "Ar/Menu4/Level/ArDraw9"},
    {"backToNextSceneDraw10", "Ar/Menu4/Level/ArDraw10"},
    {"backToNextSceneDraw11", "Ar/Menu4/Level/ArDraw11"},
    {"backToNextSceneDraw12", "Ar/Menu4/Level/ArDraw12"},
    {"backToNextSceneDraw13", "Ar/Menu4/Level/ArDraw13"},
    {"backToNextSceneDraw14", "Ar/Menu4/Level/ArDraw14"},
    {"backToNextSceneDraw15", "Ar/Menu4/Level/ArDraw15"},
    {"backToNextSceneDraw16", "Ar/Menu4/Level/ArDraw16"},
    {"backToNextSceneDraw17", "Ar/Menu4/Level/ArDraw17"},
    {"backToNextSceneDraw18", "Ar/Menu4/Level/ArDraw18"},
    {"backToNextSceneDraw19", "Ar/Menu4/Level/ArDraw19"},
    {"backToNextSceneDraw20", "Ar/Menu4/Level/ArDraw20"},
};

// One class serves two groups of levels, so its name covers less than its content: 19 sticker
// routes and 19 puzzle routes, 38 in all. The operation names differ by group, which keeps
// Stickers02 and Puzzle02 apart within the class. In the puzzle group the scene number gains a
// zero from 11 on while the operation does not: GoToNextButtonPuzzle10 opens ArPuzzle10, but
// GoToNextButtonPuzzle11 opens ArPuzzle011. Forming a path from the operation name would miss
// that.
constexpr Route kNextButtonStickers02[] = {
    // Menu2 levels
    {"GoToNextButtonStickers02", "Ar/Menu2/Level/ArStickers02"},
    {"GoToNextButtonStickers03", "Ar/Menu2/Level/ArStickers03"},
    {"GoToNextButtonStickers04", "Ar/Menu2/Level/ArStickers04"},
    {"GoToNextButtonStickers05", "Ar/Menu2/Level/ArStickers05"},
    {"GoToNextButtonStickers06", "Ar/Menu2/Level/ArStickers06"},
    {"GoToNextButtonStickers07", "Ar/Menu2/Level/ArStickers07"},
    {"GoToNextButtonStickers08", "Ar/Menu2/Level/ArStickers08"},
    {"GoToNextButtonStickers09", "Ar/Menu2/Level/ArStickers09"},
    {"GoToNextButtonStickers10", "Ar/Menu2/Level/ArStickers10"},
    {"GoToNextButtonStickers11", "Ar/Menu2/Level/ArStickers11"},
    {"GoToNextButtonStickers12", "Ar/Menu2/Level/ArStickers12"},
    {"GoToNextButtonStickers13", "Ar/Menu2/Level/ArStickers13"},
    {"GoToNextButtonStickers14", "Ar/Menu2/Level/ArStickers14"},
    {"GoToNextButtonStickers15", "Ar/Menu2/Level/ArStickers15"},
    {"GoToNextButtonStickers16", "Ar/Menu2/Level/ArStickers16"},
    {"GoToNextButtonStickers17", "Ar/Menu2/Level/ArStickers17"},
    {"GoToNextButtonStickers18", "Ar/Menu2/Level/ArStickers18"},
    {"GoToNextButtonStickers19", "Ar/Menu2/Level/ArStickers19"},
    {"GoToNextButtonStickers20", "Ar/Menu2/Level/ArStickers20"},
    // Menu3 levels
    {"GoToNextButtonPuzzle02", "Ar/Menu3/Level/ArPuzzle02"},
    {"GoToNextButtonPuzzle03", "Ar/Menu3/Level/ArPuzzle03"},
    {"GoToNextButtonPuzzle04", "Ar/Menu3/Level/ArPuzzle04"},
    {"GoToNextButtonPuzzle05", "Ar/Menu3/Level/ArPuzzle05"},
    {"GoToNextButtonPuzzle06", "Ar/Menu3/Level/ArPuzzle06"},
    {"GoToNextButtonPuzzle07", "Ar/Menu3/Level/ArPuzzle07"},
    {"GoToNextButtonPuzzle08", "Ar/Menu3/Level/ArPuzzle08"},
    {"GoToNextButtonPuzzle09", "Ar/Menu3/Level/ArPuzzle09"},
    {"GoToNextButtonPuzzle10", "Ar/Menu3/Level/ArPuzzle10"},
    {"GoToNextButtonPuzzle11", "Ar/Menu3/Level/ArPuzzle011"},
    {"GoToNextButtonPuzzle12", "Ar/Menu3/Level/ArPuzzle012"},
    {"GoToNextButtonPuzzle13", "Ar/Menu3/Level/ArPuzzle013"},
    {"GoToNextButtonPuzzle14", "Ar/Menu3/Level/ArPuzzle014"},
    {"GoToNextButtonPuzzle15", "Ar/Menu3/Level/ArPuzzle015"},
    {"GoToNextButtonPuzzle16", "Ar/Menu3/Level/ArPuzzle016"},
    {"GoToNextButtonPuzzle17", "Ar/Menu3/Level/ArPuzzle017"},
    {"GoToNextButtonPuzzle18", "Ar/Menu3/Level/ArPuzzle018"},
    {"GoToNextButtonPuzzle19", "Ar/Menu3/Level/ArPuzzle019"},
    {"GoToNextButtonPuzzle20", "Ar/Menu3/Level/ArPuzzle020"},
};


}  // namespace

// The Ar prefix in the class names matters, since operations such as GoToNextLevel02 also occur in
// other editions and the operation alone does not identify a route. The route arrays carry no such
// prefix.
constexpr RouteClass kArabicNextButtons[] = {
    {"ArNextButtonAnimals", kNextButtonAnimals},
    {"ArNextButtonDraw", kNextButtonDraw},
    {"ArNextButtonStickers02", kNextButtonStickers02},
};
static_assert(std::size(kArabicNextButtons) == 3);
static_assert(everyClassFilled(kArabicNextButtons));  // the bound comes from parts.h: a missing class would be empty
// The rows above come to 29 + 19 + 38 = 86. The constant also enters the grand total in
// next_buttons.cpp, so adding a route means changing the constant and that total together.
static_assert(routeCount(kArabicNextButtons) == kArabicNextRoutes);
// No row in this file sets the third value of a route, so the expected count is zero. Setting it
// on a row requires raising this number.
static_assert(advertCount(kArabicNextButtons) == 0);

// clang-format on

}  // namespace playtree::navigation
