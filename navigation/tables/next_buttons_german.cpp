// Next-level buttons of the German levels: each operation opens the level it is named after.
#include "navigation/tables/parts.h"

#include <iterator>

namespace playtree::navigation {

// One route a line, as the tables are read and checked.
// clang-format off

namespace {

// Ties the operation names of the German next buttons to scene paths, and for some of them also
// sets an advert flag. Route arrays private to this translation unit feed kGermanNextButtons,
// which puts each under a class name; compile-time assertions then check the class, route and
// advert totals. Drawing levels are split into one class per target here, so most of the arrays
// hold a single route. This first array covers levels 02 to 30, which is 29 routes, all without
// the flag.
constexpr Route kNextButtonAnimals[] = {
    {"GoToNextLevel02", "Scenes/Levels/DeLevels/DeLevel02"},
    {"GoToNextLevel03", "Scenes/Levels/DeLevels/DeLevel03"},
    {"GoToNextLevel04", "Scenes/Levels/DeLevels/DeLevel04"},
    {"GoToNextLevel05", "Scenes/Levels/DeLevels/DeLevel05"},
    {"GoToNextLevel06", "Scenes/Levels/DeLevels/DeLevel06"},
    {"GoToNextLevel07", "Scenes/Levels/DeLevels/DeLevel07"},
    {"GoToNextLevel08", "Scenes/Levels/DeLevels/DeLevel08"},
    {"GoToNextLevel09", "Scenes/Levels/DeLevels/DeLevel09"},
    {"GoToNextLevel10", "Scenes/Levels/DeLevels/DeLevel10"},
    {"GoToNextLevel11", "Scenes/Levels/DeLevels/DeLevel11"},
    {"GoToNextLevel12", "Scenes/Levels/DeLevels/DeLevel12"},
    {"GoToNextLevel13", "Scenes/Levels/DeLevels/DeLevel13"},
    {"GoToNextLevel14", "Scenes/Levels/DeLevels/DeLevel14"},
    {"GoToNextLevel15", "Scenes/Levels/DeLevels/DeLevel15"},
    {"GoToNextLevel16", "Scenes/Levels/DeLevels/DeLevel16"},
    {"GoToNextLevel17", "Scenes/Levels/DeLevels/DeLevel17"},
    {"GoToNextLevel18", "Scenes/Levels/DeLevels/DeLevel18"},
    {"GoToNextLevel19", "Scenes/Levels/DeLevels/DeLevel19"},
    {"GoToNextLevel20", "Scenes/Levels/DeLevels/DeLevel20"},
    {"GoToNextLevel21", "Scenes/Levels/DeLevels/DeLevel21"},
    {"GoToNextLevel22", "Scenes/Levels/DeLevels/DeLevel22"},
    {"GoToNextLevel23", "Scenes/Levels/DeLevels/DeLevel23"},
    {"GoToNextLevel24", "Scenes/Levels/DeLevels/DeLevel24"},
    {"GoToNextLevel25", "Scenes/Levels/DeLevels/DeLevel25"},
    {"GoToNextLevel26", "Scenes/Levels/DeLevels/DeLevel26"},
    {"GoToNextLevel27", "Scenes/Levels/DeLevels/DeLevel27"},
    {"GoToNextLevel28", "Scenes/Levels/DeLevels/DeLevel28"},
    {"GoToNextLevel29", "Scenes/Levels/DeLevels/DeLevel29"},
    {"GoToNextLevel30", "Scenes/Levels/DeLevels/DeLevel30"},
};

// The drawing routes are one array per target because each belongs to a class of its own in
// kGermanNextButtons. This first one also differs in its wording: its operation is
// backToDeNextSceneDraw2, and its class carries no target number. The double braces are needed:
// the outer pair is the array, the inner pair its only Route.
constexpr Route kNextButtonDraw[] = {{"backToDeNextSceneDraw2", "Paint Book 2d/Scenes/DeDraw/DeDraw2"}};
// From here to target 20 the pattern is regular: the number in the array name, in the operation
// and in the scene is the same, as in kNextButtonDrawTo3, backToDeNextButtonToDraw3 and DeDraw3.
// The number is written three times by hand, so change all three when copying a line.
constexpr Route kNextButtonDrawTo3[] = {{"backToDeNextButtonToDraw3", "Paint Book 2d/Scenes/DeDraw/DeDraw3"}};
constexpr Route kNextButtonDrawTo4[] = {{"backToDeNextButtonToDraw4", "Paint Book 2d/Scenes/DeDraw/DeDraw4"}};
constexpr Route kNextButtonDrawTo5[] = {{"backToDeNextButtonToDraw5", "Paint Book 2d/Scenes/DeDraw/DeDraw5"}};
constexpr Route kNextButtonDrawTo6[] = {{"backToDeNextButtonToDraw6", "Paint Book 2d/Scenes/DeDraw/DeDraw6"}};
constexpr Route kNextButtonDrawTo7[] = {{"backToDeNextButtonToDraw7", "Paint Book 2d/Scenes/DeDraw/DeDraw7"}};
constexpr Route kNextButtonDrawTo8[] = {{"backToDeNextButtonToDraw8", "Paint Book 2d/Scenes/DeDraw/DeDraw8"}};
constexpr Route kNextButtonDrawTo9[] = {{"backToDeNextButtonToDraw9", "Paint Book 2d/Scenes/DeDraw/DeDraw9"}};
constexpr Route kNextButtonDrawTo10[] = {{"backToDeNextButtonToDraw10", "Paint Book 2d/Scenes/DeDraw/DeDraw10"}};
constexpr Route kNextButtonDrawTo11[] = {{"backToDeNextButtonToDraw11", "Paint Book 2d/Scenes/DeDraw/DeDraw11"}};
constexpr Route kNextButtonDrawTo12[] = {{"backToDeNextButtonToDraw12", "Paint Book 2d/Scenes/DeDraw/DeDraw12"}};
constexpr Route kNextButtonDrawTo13[] = {{"backToDeNextButtonToDraw13", "Paint Book 2d/Scenes/DeDraw/DeDraw13"}};
constexpr Route kNextButtonDrawTo14[] = {{"backToDeNextButtonToDraw14", "Paint Book 2d/Scenes/DeDraw/DeDraw14"}};
constexpr Route kNextButtonDrawTo15[] = {{"backToDeNextButtonToDraw15", "Paint Book 2d/Scenes/DeDraw/DeDraw15"}};
constexpr Route kNextButtonDrawTo16[] = {{"backToDeNextButtonToDraw16", "Paint Book 2d/Scenes/DeDraw/DeDraw16"}};
constexpr Route kNextButtonDrawTo17[] = {{"backToDeNextButtonToDraw17", "Paint Book 2d/Scenes/DeDraw/DeDraw17"}};
constexpr Route kNextButtonDrawTo18[] = {{"backToDeNextButtonToDraw18", "Paint Book 2d/Scenes/DeDraw/DeDraw18"}};
constexpr Route kNextButtonDrawTo19[] = {{"backToDeNextButtonToDraw19", "Paint Book 2d/Scenes/DeDraw/DeDraw19"}};
// Last of the 19 single-route arrays, targets 2 to 20. A further target takes more than a line
// here: it also needs its own entry in kGermanNextButtons, a larger bound in parts.h, and new
// values for the class count and the route total.
constexpr Route kNextButtonDrawTo20[] = {{"backToDeNextButtonToDraw20", "Paint Book 2d/Scenes/DeDraw/DeDraw20"}};

// The third value marks a route that counts towards the advert total; rows that leave it out count
// as having none. It is set on the odd targets from 03 to 19 and left out on the even ones, so
// every second step through these levels carries it: 02 without, 03 with, 04 without. The folder
// spelling DeStikerc is part of the path and differs from the scene names after it, so keep each
// as it stands. Unlike its namesakes for the other languages, this array holds sticker routes
// only, 19 of them.
constexpr Route kNextButtonStickers02[] = {
    // Menu2 levels
    {"GoToNextButtonStickers02", "Stickers 2d/Scenes/DeStikerc/DeStickers02"},
    {"GoToNextButtonStickers03", "Stickers 2d/Scenes/DeStikerc/DeStickers03", true},
    {"GoToNextButtonStickers04", "Stickers 2d/Scenes/DeStikerc/DeStickers04"},
    {"GoToNextButtonStickers05", "Stickers 2d/Scenes/DeStikerc/DeStickers05", true},
    {"GoToNextButtonStickers06", "Stickers 2d/Scenes/DeStikerc/DeStickers06"},
    {"GoToNextButtonStickers07", "Stickers 2d/Scenes/DeStikerc/DeStickers07", true},
    {"GoToNextButtonStickers08", "Stickers 2d/Scenes/DeStikerc/DeStickers08"},
    {"GoToNextButtonStickers09", "Stickers 2d/Scenes/DeStikerc/DeStickers09", true},
    {"GoToNextButtonStickers10", "Stickers 2d/Scenes/DeStikerc/DeStickers10"},
    {"GoToNextButtonStickers11", "Stickers 2d/Scenes/DeStikerc/DeStickers11", true},
    {"GoToNextButtonStickers12", "Stickers 2d/Scenes/DeStikerc/DeStickers12"},
    {"GoToNextButtonStickers13", "Stickers 2d/Scenes/DeStikerc/DeStickers13", true},
    {"GoToNextButtonStickers14", "Stickers 2d/Scenes/DeStikerc/DeStickers14"},
    {"GoToNextButtonStickers15", "Stickers 2d/Scenes/DeStikerc/DeStickers15", true},
    {"GoToNextButtonStickers16", "Stickers 2d/Scenes/DeStikerc/DeStickers16"},
    {"GoToNextButtonStickers17", "Stickers 2d/Scenes/DeStikerc/DeStickers17", true},
    {"GoToNextButtonStickers18", "Stickers 2d/Scenes/DeStikerc/DeStickers18"},
    {"GoToNextButtonStickers19", "Stickers 2d/Scenes/DeStikerc/DeStickers19", true},
    {"GoToNextButtonStickers20", "Stickers 2d/Scenes/DeStikerc/DeStickers20"},
};


}  // namespace

// Each entry pairs a class name with its array, and nothing checks that the two belong together.
// If DeNextButtonDrawTo7 were paired with kNextButtonDrawTo8, the counts would all stay the same,
// because both arrays hold one route. Compare the numbers on both sides of an entry when editing
// the DrawTo run.
constexpr RouteClass kGermanNextButtons[] = {
    {"DeNextButtonAnimals", kNextButtonAnimals},
    {"DeNextButtonDraw", kNextButtonDraw},
    {"DeNextButtonDrawTo3", kNextButtonDrawTo3},
    {"DeNextButtonDrawTo4", kNextButtonDrawTo4},
    {"DeNextButtonDrawTo5", kNextButtonDrawTo5},
    {"DeNextButtonDrawTo6", kNextButtonDrawTo6},
    {"DeNextButtonDrawTo7", kNextButtonDrawTo7},
    {"DeNextButtonDrawTo8", kNextButtonDrawTo8},
    {"DeNextButtonDrawTo9", kNextButtonDrawTo9},
    {"DeNextButtonDrawTo10", kNextButtonDrawTo10},
    {"DeNextButtonDrawTo11", kNextButtonDrawTo11},
    {"DeNextButtonDrawTo12", kNextButtonDrawTo12},
    {"DeNextButtonDrawTo13", kNextButtonDrawTo13},
    {"DeNextButtonDrawTo14", kNextButtonDrawTo14},
    {"DeNextButtonDrawTo15", kNextButtonDrawTo15},
    {"DeNextButtonDrawTo16", kNextButtonDrawTo16},
    {"DeNextButtonDrawTo17", kNextButtonDrawTo17},
    {"DeNextButtonDrawTo18", kNextButtonDrawTo18},
    {"DeNextButtonDrawTo19", kNextButtonDrawTo19},
    {"DeNextButtonDrawTo20", kNextButtonDrawTo20},
    {"DeNextButtonStickers02", kNextButtonStickers02},
};
// One animal class, one class for drawing 2, eighteen for drawings 3 to 20 and one sticker class:
// 1 + 1 + 18 + 1 = 21. The size measured is the bound declared in parts.h, so this line catches a
// header that disagrees with the number, not an entry left out of the list.
static_assert(std::size(kGermanNextButtons) == 21);
// Matters most in this long list, where one DrawTo entry is easily lost. With 20 entries under a
// bound of 21, the later classes would move up one place and the last element would be left empty,
// which this check rejects.
static_assert(everyClassFilled(kGermanNextButtons));  // the bound comes from parts.h: a missing class would be empty
// The sum is 29 animal routes, 19 drawing routes spread over 19 classes, and 19 sticker routes: 67
// in all. Splitting or merging drawing classes leaves this total alone and changes only the class
// count.
static_assert(routeCount(kGermanNextButtons) == kGermanNextRoutes);
// Counts the flagged sticker targets 03, 05, 07, 09, 11, 13, 15, 17 and 19. The total guards the
// number of flags, not their places: moving one from 03 to 04 would still give 9, so check the
// alternation by eye after an edit.
static_assert(advertCount(kGermanNextButtons) == 9);

// clang-format on

}  // namespace playtree::navigation
