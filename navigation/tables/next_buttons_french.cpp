// Next-level buttons of the French levels: each operation opens the level it is named after.
#include "navigation/tables/parts.h"
#include "navigation/tables/shared_next_routes.h"

#include <iterator>

namespace playtree::navigation {

// One route a line, as the tables are read and checked.
// clang-format off

namespace {

// Ties the operation names of the French next buttons to the scene paths they open. The rows live
// in route arrays private to this translation unit, and kFrenchNextButtons gathers those arrays
// under the class names they are known by outside it. Everything is constexpr, so the assertions
// at the end check the finished tables while compiling and a wrong count stops the build. This
// first array runs from level 02 to level 30, which makes 30 - 2 + 1 = 29 routes; level 01 has no
// row, as no level comes before it.
constexpr Route kNextButtonAnimals[] = {
    {"GoToNextLevel02", "Frenski/Menu1/Level/FrLevel02"},
    {"GoToNextLevel03", "Frenski/Menu1/Level/FrLevel03"},
    {"GoToNextLevel04", "Frenski/Menu1/Level/FrLevel04"},
    {"GoToNextLevel05", "Frenski/Menu1/Level/FrLevel05"},
    {"GoToNextLevel06", "Frenski/Menu1/Level/FrLevel06"},
    {"GoToNextLevel07", "Frenski/Menu1/Level/FrLevel07"},
    {"GoToNextLevel08", "Frenski/Menu1/Level/FrLevel08"},
    {"GoToNextLevel09", "Frenski/Menu1/Level/FrLevel09"},
    {"GoToNextLevel10", "Frenski/Menu1/Level/FrLevel10"},
    {"GoToNextLevel11", "Frenski/Menu1/Level/FrLevel11"},
    {"GoToNextLevel12", "Frenski/Menu1/Level/FrLevel12"},
    {"GoToNextLevel13", "Frenski/Menu1/Level/FrLevel13"},
    {"GoToNextLevel14", "Frenski/Menu1/Level/FrLevel14"},
    {"GoToNextLevel15", "Frenski/Menu1/Level/FrLevel15"},
    {"GoToNextLevel16", "Frenski/Menu1/Level/FrLevel16"},
    {"GoToNextLevel17", "Frenski/Menu1/Level/FrLevel17"},
    {"GoToNextLevel18", "Frenski/Menu1/Level/FrLevel18"},
    {"GoToNextLevel19", "Frenski/Menu1/Level/FrLevel19"},
    {"GoToNextLevel20", "Frenski/Menu1/Level/FrLevel20"},
    {"GoToNextLevel21", "Frenski/Menu1/Level/FrLevel21"},
    {"GoToNextLevel22", "Frenski/Menu1/Level/FrLevel22"},
    {"GoToNextLevel23", "Frenski/Menu1/Level/FrLevel23"},
    {"GoToNextLevel24", "Frenski/Menu1/Level/FrLevel24"},
    {"GoToNextLevel25", "Frenski/Menu1/Level/FrLevel25"},
    {"GoToNextLevel26", "Frenski/Menu1/Level/FrLevel26"},
    {"GoToNextLevel27", "Frenski/Menu1/Level/FrLevel27"},
    {"GoToNextLevel28", "Frenski/Menu1/Level/FrLevel28"},
    {"GoToNextLevel29", "Frenski/Menu1/Level/FrLevel29"},
    {"GoToNextLevel30", "Frenski/Menu1/Level/FrLevel30"},
};

// Drawing targets are numbered without a leading zero, on both sides of the row:
// backToNextSceneDraw2 goes with FrDraw2, while the animal levels write 02. Keep that form when
// adding a row, since both strings are plain literals and nothing here converts one style to the
// other. Targets 2 to 20 give 19 routes.
constexpr Route kNextButtonDraw[] = {
    {"backToNextSceneDraw2", "Frenski/Menu4/Level/FrDraw2"},
    {"backToNextSceneDraw3", "Frenski/Menu4/Level/FrDraw3"},
    {"backToNextSceneDraw4", "Frenski/Menu4/Level/FrDraw4"},
    {"backToNextSceneDraw5", "Frenski/Menu4/Level/FrDraw5"},
    {"backToNextSceneDraw6", "Frenski/Menu4/Level/FrDraw6"},
    {"backToNextSceneDraw7", "Frenski/Menu4/Level/FrDraw7"},
    {"backToNextSceneDraw8", "Frenski/Menu4/Level/FrDraw8"},
    {"backToNextSceneDraw9", "Frenski/Menu4/Level/FrDraw9"},
    {"backToNextSceneDraw10", "Frenski/Menu4/Level/FrDraw10"},
    {"backToNextSceneDraw11", "Frenski/Menu4/Level/FrDraw11"},
    {"backToNextSceneDraw12", "Frenski/Menu4/Level/FrDraw12"},
    {"backToNextSceneDraw13", "Frenski/Menu4/Level/FrDraw13"},
    {"backToNextSceneDraw14", "Frenski/Menu4/Level/FrDraw14"},
    {"backToNextSceneDraw15", "Frenski/Menu4/Level/FrDraw15"},
    {"backToNextSceneDraw16", "Frenski/Menu4/Level/FrDraw16"},
    {"backToNextSceneDraw17", "Frenski/Menu4/Level/FrDraw17"},
    {"backToNextSceneDraw18", "Frenski/Menu4/Level/FrDraw18"},
    {"backToNextSceneDraw19", "Frenski/Menu4/Level/FrDraw19"},
    {"backToNextSceneDraw20", "Frenski/Menu4/Level/FrDraw20"},
};

constexpr Route kStickerAndPuzzleRoutes[] = {
    // Menu2 levels
    {"GoToNextButtonStickers02", "Frenski/Menu2/Level/FrStickers02"},
    {"GoToNextButtonStickers03", "Frenski/Menu2/Level/FrStickers03"},
    {"GoToNextButtonStickers04", "Frenski/Menu2/Level/FrStickers04"},
    {"GoToNextButtonStickers05", "Frenski/Menu2/Level/FrStickers05"},
    {"GoToNextButtonStickers06", "Frenski/Menu2/Level/FrStickers06"},
    {"GoToNextButtonStickers07", "Frenski/Menu2/Level/FrStickers07"},
    {"GoToNextButtonStickers08", "Frenski/Menu2/Level/FrStickers08"},
    {"GoToNextButtonStickers09", "Frenski/Menu2/Level/FrStickers09"},
    {"GoToNextButtonStickers10", "Frenski/Menu2/Level/FrStickers10"},
    {"GoToNextButtonStickers11", "Frenski/Menu2/Level/FrStickers11"},
    {"GoToNextButtonStickers12", "Frenski/Menu2/Level/FrStickers12"},
    {"GoToNextButtonStickers13", "Frenski/Menu2/Level/FrStickers13"},
    {"GoToNextButtonStickers14", "Frenski/Menu2/Level/FrStickers14"},
    {"GoToNextButtonStickers15", "Frenski/Menu2/Level/FrStickers15"},
    {"GoToNextButtonStickers16", "Frenski/Menu2/Level/FrStickers16"},
    {"GoToNextButtonStickers17", "Frenski/Menu2/Level/FrStickers17"},
    {"GoToNextButtonStickers18", "Frenski/Menu2/Level/FrStickers18"},
    {"GoToNextButtonStickers19", "Frenski/Menu2/Level/FrStickers19"},
    {"GoToNextButtonStickers20", "Frenski/Menu2/Level/FrStickers20"},
    // Menu3 levels
    {"GoToNextButtonPuzzle02", "Frenski/Menu3/Level/FrPuzzle02"},
    {"GoToNextButtonPuzzle03", "Frenski/Menu3/Level/FrPuzzle03"},
    {"GoToNextButtonPuzzle04", "Frenski/Menu3/Level/FrPuzzle04"},
    {"GoToNextButtonPuzzle05", "Frenski/Menu3/Level/FrPuzzle05"},
    {"GoToNextButtonPuzzle06", "Frenski/Menu3/Level/FrPuzzle06"},
    {"GoToNextButtonPuzzle07", "Frenski/Menu3/Level/FrPuzzle07"},
    {"GoToNextButtonPuzzle08", "Frenski/Menu3/Level/FrPuzzle08"},
    {"GoToNextButtonPuzzle09", "Frenski/Menu3/Level/FrPuzzle09"},
    {"GoToNextButtonPuzzle10", "Frenski/Menu3/Level/FrPuzzle10"},
    {"GoToNextButtonPuzzle11", "Frenski/Menu3/Level/FrPuzzle011"},
    {"GoToNextButtonPuzzle12", "Frenski/Menu3/Level/FrPuzzle012"},
    {"GoToNextButtonPuzzle13", "Frenski/Menu3/Level/FrPuzzle013"},
    {"GoToNextButtonPuzzle14", "Frenski/Menu3/Level/FrPuzzle014"},
    {"GoToNextButtonPuzzle15", "Frenski/Menu3/Level/FrPuzzle015"},
    {"GoToNextButtonPuzzle16", "Frenski/Menu3/Level/FrPuzzle016"},
    {"GoToNextButtonPuzzle17", "Frenski/Menu3/Level/FrPuzzle017"},
    {"GoToNextButtonPuzzle18", "Frenski/Menu3/Level/FrPuzzle018"},
    {"GoToNextButtonPuzzle19", "Frenski/Menu3/Level/FrPuzzle019"},
    {"GoToNextButtonPuzzle20", "Frenski/Menu3/Level/FrPuzzle020"},
};

// Then the routes into the German puzzles, as every edition with puzzles has them.
constexpr auto kNextButtonStickers02 = join(kStickerAndPuzzleRoutes, kGermanPuzzleNextRoutes);


}  // namespace

// Stands outside the unnamed namespace because parts.h declares it, while the arrays it lists stay
// local. The class name is what keeps languages apart: GoToNextLevel02 under FrNextButtonAnimals
// opens FrLevel02, and the same operation name appears in the other languages' tables with another
// scene. The arrays differ in length (29, 19 and 57 routes), so a new row in one of them needs no
// edit here, but a new array does need an entry.
constexpr RouteClass kFrenchNextButtons[] = {
    {"FrNextButtonAnimals", kNextButtonAnimals},
    {"FrNextButtonDraw", kNextButtonDraw},
    {"FrNextButtonStickers02", kNextButtonStickers02},
};
// Pins the bound given in parts.h to the three classes listed here. Because that bound is fixed
// beforehand, std::size reports it and not the number of entries written above, so two entries
// under a bound of 3 would still pass this line. A fourth entry under the same bound would not
// compile at all. To add a class, change the header's bound, the list and this number together.
static_assert(std::size(kFrenchNextButtons) == 3);
// Complements the size check: an array with fewer initializers than its bound gets its remaining
// elements value-initialized without any compile error. With a bound of 3 and only two entries,
// the third class would be such an element, and this is the line that stops the build.
static_assert(everyClassFilled(kFrenchNextButtons));  // the bound comes from parts.h: a missing class would be empty
// Compares the rows summed over the three classes, 29 + 19 + 57 = 105, with the expected total
// kept apart from the tables. Adding or dropping a route therefore means changing
// kFrenchNextRoutes as well. A total tells how many rows there are, not which ones, so a mistyped
// scene path has to be found by reading the row.
static_assert(routeCount(kFrenchNextButtons) == kFrenchNextRoutes);
// No French row sets the third Route value, so the advert total is zero. Setting it to true on one
// row would make the sum 1 and stop the build until this number is raised too, which keeps an
// advert from being added or copied in unnoticed.
static_assert(advertCount(kFrenchNextButtons) == 0);

// clang-format on

}  // namespace playtree::navigation
