// Next-level buttons of the Russian levels: each operation opens the level it is named after.
#include "navigation/tables/parts.h"
#include "navigation/tables/shared_next_routes.h"

#include <iterator>

namespace playtree::navigation {

// One route a line, as the tables are read and checked.
// clang-format off

namespace {

// Compile-time routes for the next-level buttons of the Russian screens, laid out in the same
// three classes as the Portuguese and Spanish tables. The lists stay private to this file, the
// array at the end joins them under their class names, and the static_asserts there compare the
// result with the figures expected from parts.h. The unnamed namespace matters: all three language
// files define lists called kNextButtonAnimals, kNextButtonDraw and kNextButtonStickers02, and
// internal linkage keeps them from clashing as long as each file is compiled on its own. This list
// covers levels 2 to 30, 29 routes.
constexpr Route kNextButtonAnimals[] = {
    {"GoToNextLevel02", "Ruski/Menu1/Level/RuLevel02"},
    {"GoToNextLevel03", "Ruski/Menu1/Level/RuLevel03"},
    {"GoToNextLevel04", "Ruski/Menu1/Level/RuLevel04"},
    {"GoToNextLevel05", "Ruski/Menu1/Level/RuLevel05"},
    {"GoToNextLevel06", "Ruski/Menu1/Level/RuLevel06"},
    {"GoToNextLevel07", "Ruski/Menu1/Level/RuLevel07"},
    {"GoToNextLevel08", "Ruski/Menu1/Level/RuLevel08"},
    {"GoToNextLevel09", "Ruski/Menu1/Level/RuLevel09"},
    {"GoToNextLevel10", "Ruski/Menu1/Level/RuLevel10"},
    {"GoToNextLevel11", "Ruski/Menu1/Level/RuLevel11"},
    {"GoToNextLevel12", "Ruski/Menu1/Level/RuLevel12"},
    {"GoToNextLevel13", "Ruski/Menu1/Level/RuLeve13"},
    {"GoToNextLevel14", "Ruski/Menu1/Level/RuLeve14"},
    {"GoToNextLevel15", "Ruski/Menu1/Level/RuLeve15"},
    {"GoToNextLevel16", "Ruski/Menu1/Level/RuLeve16"},
    {"GoToNextLevel17", "Ruski/Menu1/Level/RuLeve17"},
    {"GoToNextLevel18", "Ruski/Menu1/Level/RuLeve18"},
    {"GoToNextLevel19", "Ruski/Menu1/Level/RuLeve19"},
    {"GoToNextLevel20", "Ruski/Menu1/Level/RuLeve20"},
    {"GoToNextLevel21", "Ruski/Menu1/Level/RuLeve21"},
    {"GoToNextLevel22", "Ruski/Menu1/Level/RuLeve22"},
    {"GoToNextLevel23", "Ruski/Menu1/Level/RuLeve23"},
    {"GoToNextLevel24", "Ruski/Menu1/Level/RuLeve24"},
    {"GoToNextLevel25", "Ruski/Menu1/Level/RuLeve25"},
    {"GoToNextLevel26", "Ruski/Menu1/Level/RuLeve26"},
    {"GoToNextLevel27", "Ruski/Menu1/Level/RuLeve27"},
    {"GoToNextLevel28", "Ruski/Menu1/Level/RuLeve28"},
    {"GoToNextLevel29", "Ruski/Menu1/Level/RuLeve29"},
    {"GoToNextLevel30", "Ruski/Menu1/Level/RuLeve30"},
};

// Same 19 operation names as the Portuguese and Spanish drawing lists; only the path differs.
// backToNextSceneDraw10 opens Ruski/Menu4/Level/RuDraw10 here and PrDraw10 in the Portuguese
// table. The number is written plainly, without padding, in both columns, so a new entry should
// follow that form and not the two-digit form of the other lists.
constexpr Route kNextButtonDraw[] = {
    {"backToNextSceneDraw2", "Ruski/Menu4/Level/RuDraw2"},
    {"backToNextSceneDraw3", "Ruski/Menu4/Level/RuDraw3"},
    {"backToNextSceneDraw4", "Ruski/Menu4/Level/RuDraw4"},
    {"backToNextSceneDraw5", "Ruski/Menu4/Level/RuDraw5"},
    {"backToNextSceneDraw6", "Ruski/Menu4/Level/RuDraw6"},
    {"backToNextSceneDraw7", "Ruski/Menu4/Level/RuDraw7"},
    {"backToNextSceneDraw8", "Ruski/Menu4/Level/RuDraw8"},
    {"backToNextSceneDraw9", "Ruski/Menu4/Level/RuDraw9"},
    {"backToNextSceneDraw10", "Ruski/Menu4/Level/RuDraw10"},
    {"backToNextSceneDraw11", "Ruski/Menu4/Level/RuDraw11"},
    {"backToNextSceneDraw12", "Ruski/Menu4/Level/RuDraw12"},
    {"backToNextSceneDraw13", "Ruski/Menu4/Level/RuDraw13"},
    {"backToNextSceneDraw14", "Ruski/Menu4/Level/RuDraw14"},
    {"backToNextSceneDraw15", "Ruski/Menu4/Level/RuDraw15"},
    {"backToNextSceneDraw16", "Ruski/Menu4/Level/RuDraw16"},
    {"backToNextSceneDraw17", "Ruski/Menu4/Level/RuDraw17"},
    {"backToNextSceneDraw18", "Ruski/Menu4/Level/RuDraw18"},
    {"backToNextSceneDraw19", "Ruski/Menu4/Level/RuDraw19"},
    {"backToNextSceneDraw20", "Ruski/Menu4/Level/RuDraw20"},
};

constexpr Route kStickerAndPuzzleRoutes[] = {
    // Menu2 levels
    {"GoToNextButtonStickers02", "Ruski/Menu2/Level/RuStickers02"},
    {"GoToNextButtonStickers03", "Ruski/Menu2/Level/RuStickers03"},
    {"GoToNextButtonStickers04", "Ruski/Menu2/Level/RuStickers04"},
    {"GoToNextButtonStickers05", "Ruski/Menu2/Level/RuStickers05"},
    {"GoToNextButtonStickers06", "Ruski/Menu2/Level/RuStickers06"},
    {"GoToNextButtonStickers07", "Ruski/Menu2/Level/RuStickers07"},
    {"GoToNextButtonStickers08", "Ruski/Menu2/Level/RuStickers08"},
    {"GoToNextButtonStickers09", "Ruski/Menu2/Level/RuStickers09"},
    {"GoToNextButtonStickers10", "Ruski/Menu2/Level/RuStickers10"},
    {"GoToNextButtonStickers11", "Ruski/Menu2/Level/RuStickers11"},
    {"GoToNextButtonStickers12", "Ruski/Menu2/Level/RuStickers12"},
    {"GoToNextButtonStickers13", "Ruski/Menu2/Level/RuStickers13"},
    {"GoToNextButtonStickers14", "Ruski/Menu2/Level/RuStickers14"},
    {"GoToNextButtonStickers15", "Ruski/Menu2/Level/RuStickers15"},
    {"GoToNextButtonStickers16", "Ruski/Menu2/Level/RuStickers16"},
    {"GoToNextButtonStickers17", "Ruski/Menu2/Level/RuStickers17"},
    {"GoToNextButtonStickers18", "Ruski/Menu2/Level/RuStickers18"},
    {"GoToNextButtonStickers19", "Ruski/Menu2/Level/RuStickers19"},
    {"GoToNextButtonStickers20", "Ruski/Menu2/Level/RuStickers20"},
    // Menu3 levels
    {"GoToNextButtonPuzzle02", "Ruski/Menu3/Level/RuPuzzle02"},
    {"GoToNextButtonPuzzle03", "Ruski/Menu3/Level/RuPuzzle03"},
    {"GoToNextButtonPuzzle04", "Ruski/Menu3/Level/RuPuzzle04"},
    {"GoToNextButtonPuzzle05", "Ruski/Menu3/Level/RuPuzzle05"},
    {"GoToNextButtonPuzzle06", "Ruski/Menu3/Level/RuPuzzle06"},
    {"GoToNextButtonPuzzle07", "Ruski/Menu3/Level/RuPuzzle07"},
    {"GoToNextButtonPuzzle08", "Ruski/Menu3/Level/RuPuzzle08"},
    {"GoToNextButtonPuzzle09", "Ruski/Menu3/Level/RuPuzzle09"},
    {"GoToNextButtonPuzzle10", "Ruski/Menu3/Level/RuPuzzle10"},
    {"GoToNextButtonPuzzle11", "Ruski/Menu3/Level/RuPuzzle011"},
    {"GoToNextButtonPuzzle12", "Ruski/Menu3/Level/RuPuzzle012"},
    {"GoToNextButtonPuzzle13", "Ruski/Menu3/Level/RuPuzzle013"},
    {"GoToNextButtonPuzzle14", "Ruski/Menu3/Level/RuPuzzle014"},
    {"GoToNextButtonPuzzle15", "Ruski/Menu3/Level/RuPuzzle015"},
    {"GoToNextButtonPuzzle16", "Ruski/Menu3/Level/RuPuzzle016"},
    {"GoToNextButtonPuzzle17", "Ruski/Menu3/Level/RuPuzzle017"},
    {"GoToNextButtonPuzzle18", "Ruski/Menu3/Level/RuPuzzle018"},
    {"GoToNextButtonPuzzle19", "Ruski/Menu3/Level/RuPuzzle019"},
    {"GoToNextButtonPuzzle20", "Ruski/Menu3/Level/RuPuzzle020"},
};

// Then the routes into the German puzzles, as every edition with puzzles has them.
constexpr auto kNextButtonStickers02 = join(kStickerAndPuzzleRoutes, kGermanPuzzleNextRoutes);


}  // namespace

// Joins the private lists to the names by which their classes are known. The list names are the
// same in each language file, so the class names, here starting with "Ru", carry the difference.
// Being constexpr, the array can be read by the static_asserts below, which need their whole input
// at compile time.
constexpr RouteClass kRussianNextButtons[] = {
    {"RuNextButtonAnimals", kNextButtonAnimals},
    {"RuNextButtonDraw", kNextButtonDraw},
    {"RuNextButtonStickers02", kNextButtonStickers02},
};
// Guards the number of classes against the bound declared in parts.h. A fourth initialiser would
// already be refused by the compiler as one too many for that bound; raising the bound to 4 would
// get past that and then fail on this line.
static_assert(std::size(kRussianNextButtons) == 3);
static_assert(everyClassFilled(kRussianNextButtons));  // the bound comes from parts.h: a missing class would be empty
// Ties the total of all three classes, 29 + 19 + 57 = 105, to the constant that other code can
// rely on. It compares a sum, so a route moved from one class to another leaves it unchanged,
// while one added or dropped stops the build.
static_assert(routeCount(kRussianNextButtons) == kRussianNextRoutes);
// Keeps this table free of entries that advertCount counts. The condition is checked over the
// whole array, so it also covers routes added later to one of the lists.
static_assert(advertCount(kRussianNextButtons) == 0);

// clang-format on

}  // namespace playtree::navigation
