// Next-level buttons of the English levels: each operation opens the level it is named after.
#include "navigation/tables/parts.h"
#include "navigation/tables/shared_next_routes.h"

#include <iterator>

namespace playtree::navigation {

// One route a line, as the tables are read and checked.
// clang-format off

namespace {

// The English scenes sit under Scenes/Levels, without the edition folder and the Menu1 part that
// the Chinese paths have, so a path can't be carried over from another edition by swapping a
// prefix. The 29 rows cover levels 2 to 30, with two digits in both the operation and the scene.
constexpr Route kNextButtonAnimals[] = {
    {"GoToNextLevel02", "Scenes/Levels/Level02"},
    {"GoToNextLevel03", "Scenes/Levels/Level03"},
    {"GoToNextLevel04", "Scenes/Levels/Level04"},
    {"GoToNextLevel05", "Scenes/Levels/Level05"},
    {"GoToNextLevel06", "Scenes/Levels/Level06"},
    {"GoToNextLevel07", "Scenes/Levels/Level07"},
    {"GoToNextLevel08", "Scenes/Levels/Level08"},
    {"GoToNextLevel09", "Scenes/Levels/Level09"},
    {"GoToNextLevel10", "Scenes/Levels/Level10"},
    {"GoToNextLevel11", "Scenes/Levels/Level11"},
    {"GoToNextLevel12", "Scenes/Levels/Level12"},
    {"GoToNextLevel13", "Scenes/Levels/Level13"},
    {"GoToNextLevel14", "Scenes/Levels/Level14"},
    {"GoToNextLevel15", "Scenes/Levels/Level15"},
    {"GoToNextLevel16", "Scenes/Levels/Level16"},
    {"GoToNextLevel17", "Scenes/Levels/Level17"},
    {"GoToNextLevel18", "Scenes/Levels/Level18"},
    {"GoToNextLevel19", "Scenes/Levels/Level19"},
    {"GoToNextLevel20", "Scenes/Levels/Level20"},
    {"GoToNextLevel21", "Scenes/Levels/Level21"},
    {"GoToNextLevel22", "Scenes/Levels/Level22"},
    {"GoToNextLevel23", "Scenes/Levels/Level23"},
    {"GoToNextLevel24", "Scenes/Levels/Level24"},
    {"GoToNextLevel25", "Scenes/Levels/Level25"},
    {"GoToNextLevel26", "Scenes/Levels/Level26"},
    {"GoToNextLevel27", "Scenes/Levels/Level27"},
    {"GoToNextLevel28", "Scenes/Levels/Level28"},
    {"GoToNextLevel29", "Scenes/Levels/Level29"},
    {"GoToNextLevel30", "Scenes/Levels/Level30"},
};

// In this edition the Draw class opens level 2 only; levels 3 to 20 follow as classes with one
// operation each. The operation stem changes with them, from backToNextSceneDraw here to
// backToNextButtonToDraw from level 3 on. The table in next_buttons.cpp writes this as a last
// level of 2 plus a chain stem.
constexpr Route kNextButtonDraw[] = {{"backToNextSceneDraw2", "Paint Book 2d/Scenes/Draw2"}};
// First class of the chain. Its level number appears in the table name, the operation and the
// scene, and again in the class name in the list at the end, and all four must agree: a scene of
// Draw4 here would still compile and pass the counts.
constexpr Route kNextButtonDrawTo3[] = {{"backToNextButtonToDraw3", "Paint Book 2d/Scenes/Draw3"}};
constexpr Route kNextButtonDrawTo4[] = {{"backToNextButtonToDraw4", "Paint Book 2d/Scenes/Draw4"}};
constexpr Route kNextButtonDrawTo5[] = {{"backToNextButtonToDraw5", "Paint Book 2d/Scenes/Draw5"}};
constexpr Route kNextButtonDrawTo6[] = {{"backToNextButtonToDraw6", "Paint Book 2d/Scenes/Draw6"}};
constexpr Route kNextButtonDrawTo7[] = {{"backToNextButtonToDraw7", "Paint Book 2d/Scenes/Draw7"}};
constexpr Route kNextButtonDrawTo8[] = {{"backToNextButtonToDraw8", "Paint Book 2d/Scenes/Draw8"}};
constexpr Route kNextButtonDrawTo9[] = {{"backToNextButtonToDraw9", "Paint Book 2d/Scenes/Draw9"}};
// The numbers are plain, so the chain goes from Draw9 to Draw10 without the extra zero that the
// puzzle scenes get.
constexpr Route kNextButtonDrawTo10[] = {{"backToNextButtonToDraw10", "Paint Book 2d/Scenes/Draw10"}};
constexpr Route kNextButtonDrawTo11[] = {{"backToNextButtonToDraw11", "Paint Book 2d/Scenes/Draw11"}};
constexpr Route kNextButtonDrawTo12[] = {{"backToNextButtonToDraw12", "Paint Book 2d/Scenes/Draw12"}};
constexpr Route kNextButtonDrawTo13[] = {{"backToNextButtonToDraw13", "Paint Book 2d/Scenes/Draw13"}};
constexpr Route kNextButtonDrawTo14[] = {{"backToNextButtonToDraw14", "Paint Book 2d/Scenes/Draw14"}};
constexpr Route kNextButtonDrawTo15[] = {{"backToNextButtonToDraw15", "Paint Book 2d/Scenes/Draw15"}};
constexpr Route kNextButtonDrawTo16[] = {{"backToNextButtonToDraw16", "Paint Book 2d/Scenes/Draw16"}};
constexpr Route kNextButtonDrawTo17[] = {{"backToNextButtonToDraw17", "Paint Book 2d/Scenes/Draw17"}};
constexpr Route kNextButtonDrawTo18[] = {{"backToNextButtonToDraw18", "Paint Book 2d/Scenes/Draw18"}};
constexpr Route kNextButtonDrawTo19[] = {{"backToNextButtonToDraw19", "Paint Book 2d/Scenes/Draw19"}};
// The chain ends here, because 20 is the last drawing level that has a route. With level 2 above,
// the drawing classes offer 1 + 18 = 19 routes, as many as the single Draw class of the Chinese
// edition.
constexpr Route kNextButtonDrawTo20[] = {{"backToNextButtonToDraw20", "Paint Book 2d/Scenes/Draw20"}};

// Both runs cover levels 2 to 20, 38 rows in all, but they lie in different folders: stickers
// directly under Stickers 2d/Scenes, puzzles one level deeper under Menu3. The puzzle scenes gain
// a zero from 11 on, so GoToNextButtonPuzzle11 opens Puzzle011 while GoToNextButtonPuzzle10 opens
// Puzzle10. This is the first part of the class; the German puzzle routes are joined on behind it.
constexpr Route kStickerAndPuzzleRoutes[] = {
    // Menu2 levels
    {"GoToNextButtonStickers02", "Stickers 2d/Scenes/Stickers02"},
    {"GoToNextButtonStickers03", "Stickers 2d/Scenes/Stickers03"},
    {"GoToNextButtonStickers04", "Stickers 2d/Scenes/Stickers04"},
    {"GoToNextButtonStickers05", "Stickers 2d/Scenes/Stickers05"},
    {"GoToNextButtonStickers06", "Stickers 2d/Scenes/Stickers06"},
    {"GoToNextButtonStickers07", "Stickers 2d/Scenes/Stickers07"},
    {"GoToNextButtonStickers08", "Stickers 2d/Scenes/Stickers08"},
    {"GoToNextButtonStickers09", "Stickers 2d/Scenes/Stickers09"},
    {"GoToNextButtonStickers10", "Stickers 2d/Scenes/Stickers10"},
    {"GoToNextButtonStickers11", "Stickers 2d/Scenes/Stickers11"},
    {"GoToNextButtonStickers12", "Stickers 2d/Scenes/Stickers12"},
    {"GoToNextButtonStickers13", "Stickers 2d/Scenes/Stickers13"},
    {"GoToNextButtonStickers14", "Stickers 2d/Scenes/Stickers14"},
    {"GoToNextButtonStickers15", "Stickers 2d/Scenes/Stickers15"},
    {"GoToNextButtonStickers16", "Stickers 2d/Scenes/Stickers16"},
    {"GoToNextButtonStickers17", "Stickers 2d/Scenes/Stickers17"},
    {"GoToNextButtonStickers18", "Stickers 2d/Scenes/Stickers18"},
    {"GoToNextButtonStickers19", "Stickers 2d/Scenes/Stickers19"},
    {"GoToNextButtonStickers20", "Stickers 2d/Scenes/Stickers20"},
    // Menu3 levels
    {"GoToNextButtonPuzzle02", "Stickers 2d/Scenes/Menu3/Puzzle02"},
    {"GoToNextButtonPuzzle03", "Stickers 2d/Scenes/Menu3/Puzzle03"},
    {"GoToNextButtonPuzzle04", "Stickers 2d/Scenes/Menu3/Puzzle04"},
    {"GoToNextButtonPuzzle05", "Stickers 2d/Scenes/Menu3/Puzzle05"},
    {"GoToNextButtonPuzzle06", "Stickers 2d/Scenes/Menu3/Puzzle06"},
    {"GoToNextButtonPuzzle07", "Stickers 2d/Scenes/Menu3/Puzzle07"},
    {"GoToNextButtonPuzzle08", "Stickers 2d/Scenes/Menu3/Puzzle08"},
    {"GoToNextButtonPuzzle09", "Stickers 2d/Scenes/Menu3/Puzzle09"},
    {"GoToNextButtonPuzzle10", "Stickers 2d/Scenes/Menu3/Puzzle10"},
    {"GoToNextButtonPuzzle11", "Stickers 2d/Scenes/Menu3/Puzzle011"},
    {"GoToNextButtonPuzzle12", "Stickers 2d/Scenes/Menu3/Puzzle012"},
    {"GoToNextButtonPuzzle13", "Stickers 2d/Scenes/Menu3/Puzzle013"},
    {"GoToNextButtonPuzzle14", "Stickers 2d/Scenes/Menu3/Puzzle014"},
    {"GoToNextButtonPuzzle15", "Stickers 2d/Scenes/Menu3/Puzzle015"},
    {"GoToNextButtonPuzzle16", "Stickers 2d/Scenes/Menu3/Puzzle016"},
    {"GoToNextButtonPuzzle17", "Stickers 2d/Scenes/Menu3/Puzzle017"},
    {"GoToNextButtonPuzzle18", "Stickers 2d/Scenes/Menu3/Puzzle018"},
    {"GoToNextButtonPuzzle19", "Stickers 2d/Scenes/Menu3/Puzzle019"},
    {"GoToNextButtonPuzzle20", "Stickers 2d/Scenes/Menu3/Puzzle020"},
};

// Then the routes into the German puzzles, as every edition with puzzles has them.
constexpr auto kNextButtonStickers02 = join(kStickerAndPuzzleRoutes, withAdvertFirst(kGermanPuzzleNextRoutes, "GoToNextButtonDePuzzle13"));


}  // namespace

// The class names have no edition prefix here, where the Chinese ones begin with Ch. Each chain
// class needs its own line, paired with the table of the same number; two swapped tables would
// keep every total below unchanged, so the pairing has to be checked by eye. NextButtonStickers02
// takes the joined table, not the 38 rows it starts from.
constexpr RouteClass kEnglishNextButtons[] = {
    {"NextButtonAnimals", kNextButtonAnimals},
    {"NextButtonDraw", kNextButtonDraw},
    {"NextButtonDrawTo3", kNextButtonDrawTo3},
    {"NextButtonDrawTo4", kNextButtonDrawTo4},
    {"NextButtonDrawTo5", kNextButtonDrawTo5},
    {"NextButtonDrawTo6", kNextButtonDrawTo6},
    {"NextButtonDrawTo7", kNextButtonDrawTo7},
    {"NextButtonDrawTo8", kNextButtonDrawTo8},
    {"NextButtonDrawTo9", kNextButtonDrawTo9},
    {"NextButtonDrawTo10", kNextButtonDrawTo10},
    {"NextButtonDrawTo11", kNextButtonDrawTo11},
    {"NextButtonDrawTo12", kNextButtonDrawTo12},
    {"NextButtonDrawTo13", kNextButtonDrawTo13},
    {"NextButtonDrawTo14", kNextButtonDrawTo14},
    {"NextButtonDrawTo15", kNextButtonDrawTo15},
    {"NextButtonDrawTo16", kNextButtonDrawTo16},
    {"NextButtonDrawTo17", kNextButtonDrawTo17},
    {"NextButtonDrawTo18", kNextButtonDrawTo18},
    {"NextButtonDrawTo19", kNextButtonDrawTo19},
    {"NextButtonDrawTo20", kNextButtonDrawTo20},
    {"NextButtonStickers02", kNextButtonStickers02},
};
// Animals, Draw, the 18 classes DrawTo3 to DrawTo20 and Stickers02 make 1 + 1 + 18 + 1 = 21. A new
// class needs this number and the bound in parts.h raised together.
static_assert(std::size(kEnglishNextButtons) == 21);
// With 21 declared and, say, the DrawTo12 line lost, the later classes would move up one place and
// the last element would be left empty, which the size check can't see.
static_assert(everyClassFilled(kEnglishNextButtons));  // the bound comes from parts.h: a missing class would be empty
// This file's own tables give 29 + 1 + 18 + 38 = 86 routes, the same as in the Chinese file
// although they are spread over 21 classes instead of 3. The shared German puzzle routes supply
// the remainder, so a change in that table affects this total and the Chinese one at once.
static_assert(routeCount(kEnglishNextButtons) == kEnglishNextRoutes);
// The marked route is GoToNextButtonDePuzzle13, in NextButtonStickers02. A second marked route, or
// none at all, stops the build here, so adding an advert means changing this number as well as the
// entry for the class in kAdvertsFirst of next_buttons.cpp and the total of eleven written there.
static_assert(advertCount(kEnglishNextButtons) == 1);

// clang-format on

}  // namespace playtree::navigation
