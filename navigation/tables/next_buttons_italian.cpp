// Next-level buttons of the Italian levels: each operation opens the level it is named after.
#include "navigation/tables/parts.h"
#include "navigation/tables/shared_next_routes.h"

#include <iterator>

namespace playtree::navigation {

// One route a line, as the tables are read and checked.
// clang-format off

namespace {

// Ties the operation names of the Italian next buttons to the scene paths under It/ and, for one
// run of puzzles, to German scenes. Three local route arrays are listed in kItalianNextButtons
// under their class names, and static assertions compare the result with the expected totals, so a
// table with the wrong number of rows never gets past the compiler. The arrays carry the same
// names as those for the other languages; that works because each set sits in the unnamed
// namespace of its own translation unit. Levels 02 to 30 give 29 routes in this first one.
constexpr Route kNextButtonAnimals[] = {
    {"GoToNextLevel02", "It/Menu1/Level/ItLevel02"},
    {"GoToNextLevel03", "It/Menu1/Level/ItLevel03"},
    {"GoToNextLevel04", "It/Menu1/Level/ItLevel04"},
    {"GoToNextLevel05", "It/Menu1/Level/ItLevel05"},
    {"GoToNextLevel06", "It/Menu1/Level/ItLevel06"},
    {"GoToNextLevel07", "It/Menu1/Level/ItLevel07"},
    {"GoToNextLevel08", "It/Menu1/Level/ItLevel08"},
    {"GoToNextLevel09", "It/Menu1/Level/ItLevel09"},
    {"GoToNextLevel10", "It/Menu1/Level/ItLevel10"},
    {"GoToNextLevel11", "It/Menu1/Level/ItLevel11"},
    {"GoToNextLevel12", "It/Menu1/Level/ItLevel12"},
    {"GoToNextLevel13", "It/Menu1/Level/ItLevel13"},
    {"GoToNextLevel14", "It/Menu1/Level/ItLevel14"},
    {"GoToNextLevel15", "It/Menu1/Level/ItLevel15"},
    {"GoToNextLevel16", "It/Menu1/Level/ItLevel16"},
    {"GoToNextLevel17", "It/Menu1/Level/ItLevel17"},
    {"GoToNextLevel18", "It/Menu1/Level/ItLevel18"},
    {"GoToNextLevel19", "It/Menu1/Level/ItLevel19"},
    {"GoToNextLevel20", "It/Menu1/Level/ItLevel20"},
    {"GoToNextLevel21", "It/Menu1/Level/ItLevel21"},
    {"GoToNextLevel22", "It/Menu1/Level/ItLevel22"},
    {"GoToNextLevel23", "It/Menu1/Level/ItLevel23"},
    {"GoToNextLevel24", "It/Menu1/Level/ItLevel24"},
    {"GoToNextLevel25", "It/Menu1/Level/ItLevel25"},
    {"GoToNextLevel26", "It/Menu1/Level/ItLevel26"},
    {"GoToNextLevel27", "It/Menu1/Level/ItLevel27"},
    {"GoToNextLevel28", "It/Menu1/Level/ItLevel28"},
    {"GoToNextLevel29", "It/Menu1/Level/ItLevel29"},
    {"GoToNextLevel30", "It/Menu1/Level/ItLevel30"},
};

// One class covers all 19 drawing targets, 2 to 20, where the German tables give every target a
// class of its own. Numbers below ten have no leading zero in either string, so the row for target
// 9 reads backToNextSceneDraw9 and ItDraw9.
constexpr Route kNextButtonDraw[] = {
    {"backToNextSceneDraw2", "It/Menu4/Level/ItDraw2"},
    {"backToNextSceneDraw3", "It/Menu4/Level/ItDraw3"},
    {"backToNextSceneDraw4", "It/Menu4/Level/ItDraw4"},
    {"backToNextSceneDraw5", "It/Menu4/Level/ItDraw5"},
    {"backToNextSceneDraw6", "It/Menu4/Level/ItDraw6"},
    {"backToNextSceneDraw7", "It/Menu4/Level/ItDraw7"},
    {"backToNextSceneDraw8", "It/Menu4/Level/ItDraw8"},
    {"backToNextSceneDraw9", "It/Menu4/Level/ItDraw9"},
    {"backToNextSceneDraw10", "It/Menu4/Level/ItDraw10"},
    {"backToNextSceneDraw11", "It/Menu4/Level/ItDraw11"},
    {"backToNextSceneDraw12", "It/Menu4/Level/ItDraw12"},
    {"backToNextSceneDraw13", "It/Menu4/Level/ItDraw13"},
    {"backToNextSceneDraw14", "It/Menu4/Level/ItDraw14"},
    {"backToNextSceneDraw15", "It/Menu4/Level/ItDraw15"},
    {"backToNextSceneDraw16", "It/Menu4/Level/ItDraw16"},
    {"backToNextSceneDraw17", "It/Menu4/Level/ItDraw17"},
    {"backToNextSceneDraw18", "It/Menu4/Level/ItDraw18"},
    {"backToNextSceneDraw19", "It/Menu4/Level/ItDraw19"},
    {"backToNextSceneDraw20", "It/Menu4/Level/ItDraw20"},
};

constexpr Route kStickerAndPuzzleRoutes[] = {
    // Menu2 levels
    {"GoToNextButtonStickers02", "It/Menu2/Level/ItStickers02"},
    {"GoToNextButtonStickers03", "It/Menu2/Level/ItStickers03"},
    {"GoToNextButtonStickers04", "It/Menu2/Level/ItStickers04"},
    {"GoToNextButtonStickers05", "It/Menu2/Level/ItStickers05"},
    {"GoToNextButtonStickers06", "It/Menu2/Level/ItStickers06"},
    {"GoToNextButtonStickers07", "It/Menu2/Level/ItStickers07"},
    {"GoToNextButtonStickers08", "It/Menu2/Level/ItStickers08"},
    {"GoToNextButtonStickers09", "It/Menu2/Level/ItStickers09"},
    {"GoToNextButtonStickers10", "It/Menu2/Level/ItStickers10"},
    {"GoToNextButtonStickers11", "It/Menu2/Level/ItStickers11"},
    {"GoToNextButtonStickers12", "It/Menu2/Level/ItStickers12"},
    {"GoToNextButtonStickers13", "It/Menu2/Level/ItStickers13"},
    {"GoToNextButtonStickers14", "It/Menu2/Level/ItStickers14"},
    {"GoToNextButtonStickers15", "It/Menu2/Level/ItStickers15"},
    {"GoToNextButtonStickers16", "It/Menu2/Level/ItStickers16"},
    {"GoToNextButtonStickers17", "It/Menu2/Level/ItStickers17"},
    {"GoToNextButtonStickers18", "It/Menu2/Level/ItStickers18"},
    {"GoToNextButtonStickers19", "It/Menu2/Level/ItStickers19"},
    {"GoToNextButtonStickers20", "It/Menu2/Level/ItStickers20"},
    // Menu3 levels
    {"GoToNextButtonPuzzle02", "It/Menu3/Level/ItPuzzle02"},
    {"GoToNextButtonPuzzle03", "It/Menu3/Level/ItPuzzle03"},
    {"GoToNextButtonPuzzle04", "It/Menu3/Level/ItPuzzle04"},
    {"GoToNextButtonPuzzle05", "It/Menu3/Level/ItPuzzle05"},
    {"GoToNextButtonPuzzle06", "It/Menu3/Level/ItPuzzle06"},
    {"GoToNextButtonPuzzle07", "It/Menu3/Level/ItPuzzle07"},
    {"GoToNextButtonPuzzle08", "It/Menu3/Level/ItPuzzle08"},
    {"GoToNextButtonPuzzle09", "It/Menu3/Level/ItPuzzle09"},
    {"GoToNextButtonPuzzle10", "It/Menu3/Level/ItPuzzle010"},
    {"GoToNextButtonPuzzle11", "It/Menu3/Level/ItPuzzle011"},
    {"GoToNextButtonPuzzle12", "It/Menu3/Level/ItPuzzle012"},
    {"GoToNextButtonPuzzle13", "It/Menu3/Level/ItPuzzle013"},
    {"GoToNextButtonPuzzle14", "It/Menu3/Level/ItPuzzle014"},
    {"GoToNextButtonPuzzle15", "It/Menu3/Level/ItPuzzle015"},
    {"GoToNextButtonPuzzle16", "It/Menu3/Level/ItPuzzle016"},
    {"GoToNextButtonPuzzle17", "It/Menu3/Level/ItPuzzle017"},
    {"GoToNextButtonPuzzle18", "It/Menu3/Level/ItPuzzle018"},
    {"GoToNextButtonPuzzle19", "It/Menu3/Level/ItPuzzle019"},
    {"GoToNextButtonPuzzle20", "It/Menu3/Level/ItPuzzle020"},
};

// Then the routes into the German puzzles, as every edition with puzzles has them.
constexpr auto kNextButtonStickers02 = join(kStickerAndPuzzleRoutes, kGermanPuzzleNextRoutes);


}  // namespace

// Only this array is meant to be reached from other translation units, through its declaration in
// parts.h. The It prefix belongs to the class name and not to the operations, so an operation such
// as backToNextSceneDraw2 leads to ItDraw2 only when it is taken together with ItNextButtonDraw.
constexpr RouteClass kItalianNextButtons[] = {
    {"ItNextButtonAnimals", kNextButtonAnimals},
    {"ItNextButtonDraw", kNextButtonDraw},
    {"ItNextButtonStickers02", kNextButtonStickers02},
};
// Written as a plain number so that the bound in parts.h is compared with something independent of
// it. If the header were raised to 4 without a new class, this line would fail first; lowered to
// 2, the three entries above would already be too many initializers for the array.
static_assert(std::size(kItalianNextButtons) == 3);
// Covers the case the size check cannot see, a list shorter than its declared bound. The elements
// left over are filled in silently by the language, so the gap would otherwise show up only when
// the class is used.
static_assert(everyClassFilled(kItalianNextButtons));  // the bound comes from parts.h: a missing class would be empty
// Adds 29 animal, 19 drawing and 57 sticker and puzzle routes to reach 105. The 19 German puzzle
// rows are part of that sum although their scenes lie outside It/, so removing them would mean
// lowering kItalianNextRoutes by 19, to 86.
static_assert(routeCount(kItalianNextButtons) == kItalianNextRoutes);
// Every Italian row stops after the scene path, which leaves the advert flag unset throughout. The
// check is of use when rows are copied from the German sticker table, where every second one ends
// in true: a flag brought along by mistake raises the count above zero.
static_assert(advertCount(kItalianNextButtons) == 0);

// clang-format on

}  // namespace playtree::navigation
