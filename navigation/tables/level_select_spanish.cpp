// Level tiles of the Spanish category scenes (class IsSceneLevelSelect): tile name to level scene.
#include "navigation/tables/parts.h"
#include "navigation/tables/shared_level_rows.h"

namespace playtree::navigation {

// One row a line, as the tables are read and checked.
// clang-format off

namespace {

// Menu1 levels
constexpr KeyedRow kMenu1Tiles[] = {
    {"Button01", "Ispanski/Menu1/Level/IsLevel01"},
    {"Button02", "Ispanski/Menu1/Level/IsLevel02"},
    {"Button03", "Ispanski/Menu1/Level/IsLevel03"},
    {"Button04", "Ispanski/Menu1/Level/IsLevel04"},
    {"Button05", "Ispanski/Menu1/Level/IsLevel05"},
    {"Button06", "Ispanski/Menu1/Level/IsLevel06"},
    {"Button07", "Ispanski/Menu1/Level/IsLevel07"},
    {"Button08", "Ispanski/Menu1/Level/IsLevel08"},
    {"Button09", "Ispanski/Menu1/Level/IsLevel09"},
    {"Button10", "Ispanski/Menu1/Level/IsLevel10"},
    {"Button11", "Ispanski/Menu1/Level/IsLevel11"},
    {"Button12", "Ispanski/Menu1/Level/IsLevel12"},
    {"Button13", "Ispanski/Menu1/Level/IsLevel13"},
    {"Button14", "Ispanski/Menu1/Level/IsLevel14"},
    {"Button15", "Ispanski/Menu1/Level/IsLevel15"},
    {"Button16", "Ispanski/Menu1/Level/IsLevel16"},
    {"Button17", "Ispanski/Menu1/Level/IsLevel17"},
    {"Button18", "Ispanski/Menu1/Level/IsLevel18"},
    {"Button19", "Ispanski/Menu1/Level/IsLevel19"},
    {"Button20", "Ispanski/Menu1/Level/IsLevel20"},
    {"Button21", "Ispanski/Menu1/Level/IsLevel21"},
    {"Button22", "Ispanski/Menu1/Level/IsLevel22"},
    {"Button23", "Ispanski/Menu1/Level/IsLevel23"},
    {"Button24", "Ispanski/Menu1/Level/IsLevel24"},
    {"Button25", "Ispanski/Menu1/Level/IsLevel25"},
    {"Button26", "Ispanski/Menu1/Level/IsLevel26"},
    {"Button27", "Ispanski/Menu1/Level/IsLevel27"},
    {"Button28", "Ispanski/Menu1/Level/IsLevel28"},
    {"Button29", "Ispanski/Menu1/Level/IsLevel29"},
    {"Button30", "Ispanski/Menu1/Level/IsLevel30"},
};

// Menu2 levels, button tiles
constexpr KeyedRow kMenu2ButtonTiles[] = {
    {"Button011", "Ispanski/Menu2/Level/IsStickers01"},
    {"Button022", "Ispanski/Menu2/Level/IsStickers02"},
    {"Button033", "Ispanski/Menu2/Level/IsStickers03"},
    {"Button044", "Ispanski/Menu2/Level/IsStickers04"},
    {"Button055", "Ispanski/Menu2/Level/IsStickers05"},
    {"Button066", "Ispanski/Menu2/Level/IsStickers06"},
    {"Button077", "Ispanski/Menu2/Level/IsStickers07"},
    {"Button088", "Ispanski/Menu2/Level/IsStickers08"},
    {"Button099", "Ispanski/Menu2/Level/IsStickers09"},
    {"Button101", "Ispanski/Menu2/Level/IsStickers10"},
    {"Button111", "Ispanski/Menu2/Level/IsStickers11"},
    {"Button122", "Ispanski/Menu2/Level/IsStickers12"},
    {"Button133", "Ispanski/Menu2/Level/IsStickers13"},
    {"Button144", "Ispanski/Menu2/Level/IsStickers14"},
    {"Button155", "Ispanski/Menu2/Level/IsStickers15"},
    {"Button166", "Ispanski/Menu2/Level/IsStickers16"},
    {"Button177", "Ispanski/Menu2/Level/IsStickers17"},
    {"Button188", "Ispanski/Menu2/Level/IsStickers18"},
    {"Button199", "Ispanski/Menu2/Level/IsStickers19"},
    {"Button200", "Ispanski/Menu2/Level/IsStickers20"},
};

// Menu2 levels, image tiles
constexpr KeyedRow kMenu2ImageTiles[] = {
    {"Image011", "Ispanski/Menu2/Level/IsStickers01"},
    {"Image022", "Ispanski/Menu2/Level/IsStickers02"},
    {"Image033", "Ispanski/Menu2/Level/IsStickers03"},
    {"Image044", "Ispanski/Menu2/Level/IsStickers04"},
    {"Image055", "Ispanski/Menu2/Level/IsStickers05"},
    {"Image066", "Ispanski/Menu2/Level/IsStickers06"},
    {"Image077", "Ispanski/Menu2/Level/IsStickers07"},
    {"Image088", "Ispanski/Menu2/Level/IsStickers08"},
    {"Image099", "Ispanski/Menu2/Level/IsStickers09"},
    {"Image101", "Ispanski/Menu2/Level/IsStickers10"},
    {"Image111", "Ispanski/Menu2/Level/IsStickers11"},
    {"Image122", "Ispanski/Menu2/Level/IsStickers12"},
    {"Image133", "Ispanski/Menu2/Level/IsStickers13"},
    {"Image144", "Ispanski/Menu2/Level/IsStickers14"},
    {"Image155", "Ispanski/Menu2/Level/IsStickers15"},
    {"Image166", "Ispanski/Menu2/Level/IsStickers16"},
    {"Image177", "Ispanski/Menu2/Level/IsStickers17"},
    {"Image188", "Ispanski/Menu2/Level/IsStickers18"},
    {"Image199", "Ispanski/Menu2/Level/IsStickers19"},
    {"Image200", "Ispanski/Menu2/Level/IsStickers20"},
};

// Menu3 levels
constexpr KeyedRow kMenu3Tiles[] = {
    {"Puzzle01", "Ispanski/Menu3/Level/IsPuzzle01"},
    {"Puzzle02", "Ispanski/Menu3/Level/IsPuzzle02"},
    {"Puzzle03", "Ispanski/Menu3/Level/IsPuzzle03"},
    {"Puzzle04", "Ispanski/Menu3/Level/IsPuzzle04"},
    {"Puzzle05", "Ispanski/Menu3/Level/IsPuzzle05"},
    {"Puzzle06", "Ispanski/Menu3/Level/IsPuzzle06"},
    {"Puzzle07", "Ispanski/Menu3/Level/IsPuzzle07"},
    {"Puzzle08", "Ispanski/Menu3/Level/IsPuzzle08"},
    {"Puzzle09", "Ispanski/Menu3/Level/IsPuzzle09"},
    {"Puzzle10", "Ispanski/Menu3/Level/IsPuzzle10"},
    {"Puzzle11", "Ispanski/Menu3/Level/IsPuzzle011"},
    {"Puzzle12", "Ispanski/Menu3/Level/IsPuzzle012"},
    {"Puzzle13", "Ispanski/Menu3/Level/IsPuzzle013"},
    {"Puzzle14", "Ispanski/Menu3/Level/IsPuzzle014"},
    {"Puzzle15", "Ispanski/Menu3/Level/IsPuzzle015"},
    {"Puzzle16", "Ispanski/Menu3/Level/IsPuzzle016"},
    {"Puzzle17", "Ispanski/Menu3/Level/IsPuzzle017"},
    {"Puzzle18", "Ispanski/Menu3/Level/IsPuzzle018"},
    {"Puzzle19", "Ispanski/Menu3/Level/IsPuzzle019"},
    {"Puzzle20", "Ispanski/Menu3/Level/IsPuzzle020"},
};

// Menu4 levels
constexpr KeyedRow kMenu4Tiles[] = {
    {"DeDraw01", "Ispanski/Menu4/Level/IsDraw1"},
    {"DeDraw02", "Ispanski/Menu4/Level/IsDraw2"},
    {"DeDraw03", "Ispanski/Menu4/Level/IsDraw3"},
    {"DeDraw04", "Ispanski/Menu4/Level/IsDraw4"},
    {"DeDraw05", "Ispanski/Menu4/Level/IsDraw5"},
    {"DeDraw06", "Ispanski/Menu4/Level/IsDraw6"},
    {"DeDraw07", "Ispanski/Menu4/Level/IsDraw7"},
    {"DeDraw08", "Ispanski/Menu4/Level/IsDraw8"},
    {"DeDraw09", "Ispanski/Menu4/Level/IsDraw9"},
    {"DeDraw10", "Ispanski/Menu4/Level/IsDraw10"},
    {"DeDraw11", "Ispanski/Menu4/Level/IsDraw11"},
    {"DeDraw12", "Ispanski/Menu4/Level/IsDraw12"},
    {"DeDraw13", "Ispanski/Menu4/Level/IsDraw13"},
    {"DeDraw14", "Ispanski/Menu4/Level/IsDraw14"},
    {"DeDraw15", "Ispanski/Menu4/Level/IsDraw15"},
    {"DeDraw16", "Ispanski/Menu4/Level/IsDraw16"},
    {"DeDraw17", "Ispanski/Menu4/Level/IsDraw17"},
    {"DeDraw18", "Ispanski/Menu4/Level/IsDraw18"},
    {"DeDraw19", "Ispanski/Menu4/Level/IsDraw19"},
    {"DeDraw20", "Ispanski/Menu4/Level/IsDraw20"},
};

}  // namespace

// The rows in the order the tiles are looked up; a wrong count does not compile.
constexpr std::array<KeyedRow, 160> kIsSceneLevelSelectRows =
    join(kMenu1Tiles, kMenu2ButtonTiles, kEnglishStickerTiles21To30, kMenu2ImageTiles, kMenu3Tiles, kGermanPuzzleTiles, kEnglishDrawTiles, kMenu4Tiles);
// The tile names are the same as in the Russian tables, so a name such as Button01 picks a scene
// only together with its class: here it opens IsLevel01, there RuLevel01. The number in a tile
// name is not always the number in the scene name, so a new row can't be made by copying digits:
// Button101 opens IsStickers10, Puzzle11 opens IsPuzzle011 and DeDraw01 opens IsDraw1. The 110
// rows written in this file come first, fourth, and so on around the shared ones; moving a table
// in the join changes the lookup order without changing the count, so neither the array size nor
// this check notices.
static_assert(everyRowFilled(kIsSceneLevelSelectRows));

// clang-format on

}  // namespace playtree::navigation
