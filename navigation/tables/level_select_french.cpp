// Level tiles of the French category scenes (class FrSceneLevelSelect): tile name to level scene.
#include "navigation/tables/parts.h"
#include "navigation/tables/shared_level_rows.h"

namespace playtree::navigation {

// One row a line, as the tables are read and checked.
// clang-format off

namespace {

// Menu1 levels
constexpr KeyedRow kMenu1Tiles[] = {
    {"Button01", "Frenski/Menu1/Level/FrLevel01"},
    {"Button02", "Frenski/Menu1/Level/FrLevel02"},
    {"Button03", "Frenski/Menu1/Level/FrLevel03"},
    {"Button04", "Frenski/Menu1/Level/FrLevel04"},
    {"Button05", "Frenski/Menu1/Level/FrLevel05"},
    {"Button06", "Frenski/Menu1/Level/FrLevel06"},
    {"Button07", "Frenski/Menu1/Level/FrLevel07"},
    {"Button08", "Frenski/Menu1/Level/FrLevel08"},
    {"Button09", "Frenski/Menu1/Level/FrLevel09"},
    {"Button10", "Frenski/Menu1/Level/FrLevel10"},
    {"Button11", "Frenski/Menu1/Level/FrLevel11"},
    {"Button12", "Frenski/Menu1/Level/FrLevel12"},
    {"Button13", "Frenski/Menu1/Level/FrLevel13"},
    {"Button14", "Frenski/Menu1/Level/FrLevel14"},
    {"Button15", "Frenski/Menu1/Level/FrLevel15"},
    {"Button16", "Frenski/Menu1/Level/FrLevel16"},
    {"Button17", "Frenski/Menu1/Level/FrLevel17"},
    {"Button18", "Frenski/Menu1/Level/FrLevel18"},
    {"Button19", "Frenski/Menu1/Level/FrLevel19"},
    {"Button20", "Frenski/Menu1/Level/FrLevel20"},
    {"Button21", "Frenski/Menu1/Level/FrLevel21"},
    {"Button22", "Frenski/Menu1/Level/FrLevel22"},
    {"Button23", "Frenski/Menu1/Level/FrLevel23"},
    {"Button24", "Frenski/Menu1/Level/FrLevel24"},
    {"Button25", "Frenski/Menu1/Level/FrLevel25"},
    {"Button26", "Frenski/Menu1/Level/FrLevel26"},
    {"Button27", "Frenski/Menu1/Level/FrLevel27"},
    {"Button28", "Frenski/Menu1/Level/FrLevel28"},
    {"Button29", "Frenski/Menu1/Level/FrLevel29"},
    {"Button30", "Frenski/Menu1/Level/FrLevel30"},
};

// Menu2 levels, button tiles
constexpr KeyedRow kMenu2ButtonTiles[] = {
    {"Button011", "Frenski/Menu2/Level/FrStickers01"},
    {"Button022", "Frenski/Menu2/Level/FrStickers02"},
    {"Button033", "Frenski/Menu2/Level/FrStickers03"},
    {"Button044", "Frenski/Menu2/Level/FrStickers04"},
    {"Button055", "Frenski/Menu2/Level/FrStickers05"},
    {"Button066", "Frenski/Menu2/Level/FrStickers06"},
    {"Button077", "Frenski/Menu2/Level/FrStickers07"},
    {"Button088", "Frenski/Menu2/Level/FrStickers08"},
    {"Button099", "Frenski/Menu2/Level/FrStickers09"},
    {"Button101", "Frenski/Menu2/Level/FrStickers10"},
    {"Button111", "Frenski/Menu2/Level/FrStickers11"},
    {"Button122", "Frenski/Menu2/Level/FrStickers12"},
    {"Button133", "Frenski/Menu2/Level/FrStickers13"},
    {"Button144", "Frenski/Menu2/Level/FrStickers14"},
    {"Button155", "Frenski/Menu2/Level/FrStickers15"},
    {"Button166", "Frenski/Menu2/Level/FrStickers16"},
    {"Button177", "Frenski/Menu2/Level/FrStickers17"},
    {"Button188", "Frenski/Menu2/Level/FrStickers18"},
    {"Button199", "Frenski/Menu2/Level/FrStickers19"},
    {"Button200", "Frenski/Menu2/Level/FrStickers20"},
};

// Menu2 levels, image tiles
constexpr KeyedRow kMenu2ImageTiles[] = {
    {"Image011", "Frenski/Menu2/Level/FrStickers01"},
    {"Image022", "Frenski/Menu2/Level/FrStickers02"},
    {"Image033", "Frenski/Menu2/Level/FrStickers03"},
    {"Image044", "Frenski/Menu2/Level/FrStickers04"},
    {"Image055", "Frenski/Menu2/Level/FrStickers05"},
    {"Image066", "Frenski/Menu2/Level/FrStickers06"},
    {"Image077", "Frenski/Menu2/Level/FrStickers07"},
    {"Image088", "Frenski/Menu2/Level/FrStickers08"},
    {"Image099", "Frenski/Menu2/Level/FrStickers09"},
    {"Image101", "Frenski/Menu2/Level/FrStickers10"},
    {"Image111", "Frenski/Menu2/Level/FrStickers11"},
    {"Image122", "Frenski/Menu2/Level/FrStickers12"},
    {"Image133", "Frenski/Menu2/Level/FrStickers13"},
    {"Image144", "Frenski/Menu2/Level/FrStickers14"},
    {"Image155", "Frenski/Menu2/Level/FrStickers15"},
    {"Image166", "Frenski/Menu2/Level/FrStickers16"},
    {"Image177", "Frenski/Menu2/Level/FrStickers17"},
    {"Image188", "Frenski/Menu2/Level/FrStickers18"},
    {"Image199", "Frenski/Menu2/Level/FrStickers19"},
    {"Image200", "Frenski/Menu2/Level/FrStickers20"},
};

// Menu3 levels
constexpr KeyedRow kMenu3Tiles[] = {
    {"Puzzle01", "Frenski/Menu3/Level/FrPuzzle01"},
    {"Puzzle02", "Frenski/Menu3/Level/FrPuzzle02"},
    {"Puzzle03", "Frenski/Menu3/Level/FrPuzzle03"},
    {"Puzzle04", "Frenski/Menu3/Level/FrPuzzle04"},
    {"Puzzle05", "Frenski/Menu3/Level/FrPuzzle05"},
    {"Puzzle06", "Frenski/Menu3/Level/FrPuzzle06"},
    {"Puzzle07", "Frenski/Menu3/Level/FrPuzzle07"},
    {"Puzzle08", "Frenski/Menu3/Level/FrPuzzle08"},
    {"Puzzle09", "Frenski/Menu3/Level/FrPuzzle09"},
    {"Puzzle10", "Frenski/Menu3/Level/FrPuzzle10"},
    {"Puzzle11", "Frenski/Menu3/Level/FrPuzzle011"},
    {"Puzzle12", "Frenski/Menu3/Level/FrPuzzle012"},
    {"Puzzle13", "Frenski/Menu3/Level/FrPuzzle013"},
    {"Puzzle14", "Frenski/Menu3/Level/FrPuzzle014"},
    {"Puzzle15", "Frenski/Menu3/Level/FrPuzzle015"},
    {"Puzzle16", "Frenski/Menu3/Level/FrPuzzle016"},
    {"Puzzle17", "Frenski/Menu3/Level/FrPuzzle017"},
    {"Puzzle18", "Frenski/Menu3/Level/FrPuzzle018"},
    {"Puzzle19", "Frenski/Menu3/Level/FrPuzzle019"},
    {"Puzzle20", "Frenski/Menu3/Level/FrPuzzle020"},
};

// Menu4 levels
constexpr KeyedRow kMenu4Tiles[] = {
    {"DeDraw01", "Frenski/Menu4/Level/FrDraw1"},
    {"DeDraw02", "Frenski/Menu4/Level/FrDraw2"},
    {"DeDraw03", "Frenski/Menu4/Level/FrDraw3"},
    {"DeDraw04", "Frenski/Menu4/Level/FrDraw4"},
    {"DeDraw05", "Frenski/Menu4/Level/FrDraw5"},
    {"DeDraw06", "Frenski/Menu4/Level/FrDraw6"},
    {"DeDraw07", "Frenski/Menu4/Level/FrDraw7"},
    {"DeDraw08", "Frenski/Menu4/Level/FrDraw8"},
    {"DeDraw09", "Frenski/Menu4/Level/FrDraw9"},
    {"DeDraw10", "Frenski/Menu4/Level/FrDraw10"},
    {"DeDraw11", "Frenski/Menu4/Level/FrDraw11"},
    {"DeDraw12", "Frenski/Menu4/Level/FrDraw12"},
    {"DeDraw13", "Frenski/Menu4/Level/FrDraw13"},
    {"DeDraw14", "Frenski/Menu4/Level/FrDraw14"},
    {"DeDraw15", "Frenski/Menu4/Level/FrDraw15"},
    {"DeDraw16", "Frenski/Menu4/Level/FrDraw16"},
    {"DeDraw17", "Frenski/Menu4/Level/FrDraw17"},
    {"DeDraw18", "Frenski/Menu4/Level/FrDraw18"},
    {"DeDraw19", "Frenski/Menu4/Level/FrDraw19"},
    {"DeDraw20", "Frenski/Menu4/Level/FrDraw20"},
};

}  // namespace

// The rows in the order the tiles are looked up; a wrong count does not compile.
constexpr std::array<KeyedRow, 160> kFrSceneLevelSelectRows =
    join(kMenu1Tiles, kMenu2ButtonTiles, kEnglishStickerTiles21To30, kMenu2ImageTiles, kMenu3Tiles, kGermanPuzzleTiles, kEnglishDrawTiles, kMenu4Tiles);
// The array size only fixes how many rows there are, so this second compile-time check covers what
// the rows hold, and a failure stops the build. Of the 160 rows, 110 come from this file (30 + 20
// + 20 + 20 + 20) and 50 from the shared tables, so a tile added to either side means raising the
// size too. Scene paths cannot be worked out from a tile's number: Puzzle10 leads to FrPuzzle10
// but Puzzle11 to FrPuzzle011, and DeDraw01 to FrDraw1. Keys such as Button01 and Button011 are
// different tiles, so names have to be compared whole, not by prefix.
static_assert(everyRowFilled(kFrSceneLevelSelectRows));

// clang-format on

}  // namespace playtree::navigation
