// Next-level buttons of the Chinese levels: each operation opens the level it is named after.
#include "navigation/tables/parts.h"
#include "navigation/tables/shared_next_routes.h"

#include <iterator>

namespace playtree::navigation {

// One route a line, as the tables are read and checked.
// clang-format off

namespace {

// Levels 2 to 30 make 29 rows; level 1 has none, since no level comes before it. The operation
// names carry no edition, so GoToNextLevel02 is also an operation of the English class, and it is
// the class name in the list at the end that leads to the Ch scenes. The advert field is left out
// of these rows, so they don't count towards the one advert checked below.
constexpr Route kNextButtonAnimals[] = {
    {"GoToNextLevel02", "Ch/Menu1/Level/ChLevel02"},
    {"GoToNextLevel03", "Ch/Menu1/Level/ChLevel03"},
    {"GoToNextLevel04", "Ch/Menu1/Level/ChLevel04"},
    {"GoToNextLevel05", "Ch/Menu1/Level/ChLevel05"},
    {"GoToNextLevel06", "Ch/Menu1/Level/ChLevel06"},
    {"GoToNextLevel07", "Ch/Menu1/Level/ChLevel07"},
    {"GoToNextLevel08", "Ch/Menu1/Level/ChLevel08"},
    {"GoToNextLevel09", "Ch/Menu1/Level/ChLevel09"},
    {"GoToNextLevel10", "Ch/Menu1/Level/ChLevel10"},
    {"GoToNextLevel11", "Ch/Menu1/Level/ChLevel11"},
    {"GoToNextLevel12", "Ch/Menu1/Level/ChLevel12"},
    {"GoToNextLevel13", "Ch/Menu1/Level/ChLevel13"},
    {"GoToNextLevel14", "Ch/Menu1/Level/ChLevel14"},
    {"GoToNextLevel15", "Ch/Menu1/Level/ChLevel15"},
    {"GoToNextLevel16", "Ch/Menu1/Level/ChLevel16"},
    {"GoToNextLevel17", "Ch/Menu1/Level/ChLevel17"},
    {"GoToNextLevel18", "Ch/Menu1/Level/ChLevel18"},
    {"GoToNextLevel19", "Ch/Menu1/Level/ChLevel19"},
    {"GoToNextLevel20", "Ch/Menu1/Level/ChLevel20"},
    {"GoToNextLevel21", "Ch/Menu1/Level/ChLevel21"},
    {"GoToNextLevel22", "Ch/Menu1/Level/ChLevel22"},
    {"GoToNextLevel23", "Ch/Menu1/Level/ChLevel23"},
    {"GoToNextLevel24", "Ch/Menu1/Level/ChLevel24"},
    {"GoToNextLevel25", "Ch/Menu1/Level/ChLevel25"},
    {"GoToNextLevel26", "Ch/Menu1/Level/ChLevel26"},
    {"GoToNextLevel27", "Ch/Menu1/Level/ChLevel27"},
    {"GoToNextLevel28", "Ch/Menu1/Level/ChLevel28"},
    {"GoToNextLevel29", "Ch/Menu1/Level/ChLevel29"},
    {"GoToNextLevel30", "Ch/Menu1/Level/ChLevel30"},
};

// Nineteen rows for levels 2 to 20, all in one class, where the English edition splits the same
// levels over a chain of classes. The numbers have no leading zero on either side: level 2 is
// backToNextSceneDraw2 and ChDraw2, unlike the two digits of the other tables here.
constexpr Route kNextButtonDraw[] = {
    {"backToNextSceneDraw2", "Ch/Menu4/Level/ChDraw2"},
    {"backToNextSceneDraw3", "Ch/Menu4/Level/ChDraw3"},
    {"backToNextSceneDraw4", "Ch/Menu4/Level/ChDraw4"},
    {"backToNextSceneDraw5", "Ch/Menu4/Level/ChDraw5"},
    {"backToNextSceneDraw6", "Ch/Menu4/Level/ChDraw6"},
    {"backToNextSceneDraw7", "Ch/Menu4/Level/ChDraw7"},
    {"backToNextSceneDraw8", "Ch/Menu4/Level/ChDraw8"},
    {"backToNextSceneDraw9", "Ch/Menu4/Level/ChDraw9"},
    {"backToNextSceneDraw10", "Ch/Menu4/Level/ChDraw10"},
    {"backToNextSceneDraw11", "Ch/Menu4/Level/ChDraw11"},
    {"backToNextSceneDraw12", "Ch/Menu4/Level/ChDraw12"},
    {"backToNextSceneDraw13", "Ch/Menu4/Level/ChDraw13"},
    {"backToNextSceneDraw14", "Ch/Menu4/Level/ChDraw14"},
    {"backToNextSceneDraw15", "Ch/Menu4/Level/ChDraw15"},
    {"backToNextSceneDraw16", "Ch/Menu4/Level/ChDraw16"},
    {"backToNextSceneDraw17", "Ch/Menu4/Level/ChDraw17"},
    {"backToNextSceneDraw18", "Ch/Menu4/Level/ChDraw18"},
    {"backToNextSceneDraw19", "Ch/Menu4/Level/ChDraw19"},
    {"backToNextSceneDraw20", "Ch/Menu4/Level/ChDraw20"},
};

// Two runs of 19 rows share this table because one class, ChNextButtonStickers02, offers both.
// From puzzle 11 on the scene name has an extra zero that the operation name lacks:
// GoToNextButtonPuzzle10 opens ChPuzzle10, but GoToNextButtonPuzzle11 opens ChPuzzle011. The 38
// rows here are not yet the whole class, as the German puzzle routes are joined on below.
constexpr Route kStickerAndPuzzleRoutes[] = {
    // Menu2 levels
    {"GoToNextButtonStickers02", "Ch/Menu2/Level/ChStickers02"},
    {"GoToNextButtonStickers03", "Ch/Menu2/Level/ChStickers03"},
    {"GoToNextButtonStickers04", "Ch/Menu2/Level/ChStickers04"},
    {"GoToNextButtonStickers05", "Ch/Menu2/Level/ChStickers05"},
    {"GoToNextButtonStickers06", "Ch/Menu2/Level/ChStickers06"},
    {"GoToNextButtonStickers07", "Ch/Menu2/Level/ChStickers07"},
    {"GoToNextButtonStickers08", "Ch/Menu2/Level/ChStickers08"},
    {"GoToNextButtonStickers09", "Ch/Menu2/Level/ChStickers09"},
    {"GoToNextButtonStickers10", "Ch/Menu2/Level/ChStickers10"},
    {"GoToNextButtonStickers11", "Ch/Menu2/Level/ChStickers11"},
    {"GoToNextButtonStickers12", "Ch/Menu2/Level/ChStickers12"},
    {"GoToNextButtonStickers13", "Ch/Menu2/Level/ChStickers13"},
    {"GoToNextButtonStickers14", "Ch/Menu2/Level/ChStickers14"},
    {"GoToNextButtonStickers15", "Ch/Menu2/Level/ChStickers15"},
    {"GoToNextButtonStickers16", "Ch/Menu2/Level/ChStickers16"},
    {"GoToNextButtonStickers17", "Ch/Menu2/Level/ChStickers17"},
    {"GoToNextButtonStickers18", "Ch/Menu2/Level/ChStickers18"},
    {"GoToNextButtonStickers19", "Ch/Menu2/Level/ChStickers19"},
    {"GoToNextButtonStickers20", "Ch/Menu2/Level/ChStickers20"},
    // Menu3 levels
    {"GoToNextButtonPuzzle02", "Ch/Menu3/Level/ChPuzzle02"},
    {"GoToNextButtonPuzzle03", "Ch/Menu3/Level/ChPuzzle03"},
    {"GoToNextButtonPuzzle04", "Ch/Menu3/Level/ChPuzzle04"},
    {"GoToNextButtonPuzzle05", "Ch/Menu3/Level/ChPuzzle05"},
    {"GoToNextButtonPuzzle06", "Ch/Menu3/Level/ChPuzzle06"},
    {"GoToNextButtonPuzzle07", "Ch/Menu3/Level/ChPuzzle07"},
    {"GoToNextButtonPuzzle08", "Ch/Menu3/Level/ChPuzzle08"},
    {"GoToNextButtonPuzzle09", "Ch/Menu3/Level/ChPuzzle09"},
    {"GoToNextButtonPuzzle10", "Ch/Menu3/Level/ChPuzzle10"},
    {"GoToNextButtonPuzzle11", "Ch/Menu3/Level/ChPuzzle011"},
    {"GoToNextButtonPuzzle12", "Ch/Menu3/Level/ChPuzzle012"},
    {"GoToNextButtonPuzzle13", "Ch/Menu3/Level/ChPuzzle013"},
    {"GoToNextButtonPuzzle14", "Ch/Menu3/Level/ChPuzzle014"},
    {"GoToNextButtonPuzzle15", "Ch/Menu3/Level/ChPuzzle015"},
    {"GoToNextButtonPuzzle16", "Ch/Menu3/Level/ChPuzzle016"},
    {"GoToNextButtonPuzzle17", "Ch/Menu3/Level/ChPuzzle017"},
    {"GoToNextButtonPuzzle18", "Ch/Menu3/Level/ChPuzzle018"},
    {"GoToNextButtonPuzzle19", "Ch/Menu3/Level/ChPuzzle019"},
    {"GoToNextButtonPuzzle20", "Ch/Menu3/Level/ChPuzzle020"},
};

// Then the routes into the German puzzles, as every edition with puzzles has them.
constexpr auto kNextButtonStickers02 = join(kStickerAndPuzzleRoutes, withAdvertFirst(kGermanPuzzleNextRoutes, "GoToNextButtonDePuzzle17"));


}  // namespace

// Ties each class name to its table. The tables differ in length, 29 rows for Animals and 19 for
// Draw, and the last one is the joined table rather than kStickerAndPuzzleRoutes, which would
// leave out the German puzzles. The same three classes are planned in next_buttons.cpp under the
// prefix Ch, so the two descriptions have to be changed together to stay equal.
constexpr RouteClass kChineseNextButtons[] = {
    {"ChNextButtonAnimals", kNextButtonAnimals},
    {"ChNextButtonDraw", kNextButtonDraw},
    {"ChNextButtonStickers02", kNextButtonStickers02},
};
// This tests the bound declared in parts.h, not how many lines are written above: with a declared
// bound of 3 and only two lines, the size would still be 3. A line too many is refused by the
// compiler itself.
static_assert(std::size(kChineseNextButtons) == 3);
// Closes the gap left by the size check, since an array element without an initializer is still a
// valid, empty one.
static_assert(everyClassFilled(kChineseNextButtons));  // the bound comes from parts.h: a missing class would be empty
// The tables of this file give 29 + 19 + 38 = 86 routes, and the shared German puzzle routes make
// up the rest. A row added to or dropped from any of them, the shared table included, must be
// matched in kChineseNextRoutes.
static_assert(routeCount(kChineseNextButtons) == kChineseNextRoutes);
// The one advert is on GoToNextButtonDePuzzle17, marked by withAdvertFirst while joining. The mark
// belongs to this edition: the English file takes the same shared routes and marks puzzle 13
// instead. The count alone doesn't tell which route is marked, so a move to another puzzle passes
// here and has to be compared with kAdvertsFirst in next_buttons.cpp.
static_assert(advertCount(kChineseNextButtons) == 1);

// clang-format on

}  // namespace playtree::navigation
