// Level tiles of the Italian category scenes (class ItSceneLevelSelect): tile name to level scene.
#include "navigation/tables/parts.h"
#include "navigation/tables/shared_level_rows.h"

namespace playtree::navigation {

// One row a line, as the tables are read and checked.
// clang-format off

namespace {

// Menu1 levels
constexpr KeyedRow kMenu1Tiles[] = {
    {"Button01", "It/Menu1/Level/ItLevel01"},
    {"Button02", "It/Menu1/Level/ItLevel02"},
    {"Button03", "It/Menu1/Level/ItLevel03"},
    {"Button04", "It/Menu1/Level/ItLevel04"},
    {"Button05", "It/Menu1/Level/ItLevel05"},
    {"Button06", "It/Menu1/Level/ItLevel06"},
    {"Button07", "It/Menu1/Level/ItLevel07"},
    {"Button08", "It/Menu1/Level/ItLevel08"},
    {"Button09", "It/Menu1/Level/ItLevel09"},
    {"Button10", "It/Menu1/Level/ItLevel10"},
    {"Button11", "It/Menu1/Level/ItLevel11"},
    {"Button12", "It/Menu1/Level/ItLevel12"},
    {"Button13", "It/Menu1/Level/ItLevel13"},
    {"Button14", "It/Menu1/Level/ItLevel14"},
    {"Button15", "It/Menu1/Level/ItLevel15"},
    {"Button16", "It/Menu1/Level/ItLevel16"},
    {"Button17", "It/Menu1/Level/ItLevel17"},
    {"Button18", "It/Menu1/Level/ItLevel18"},
    {"Button19", "It/Menu1/Level/ItLevel19"},
    {"Button20", "It/Menu1/Level/ItLevel20"},
    {"Button21", "It/Menu1/Level/ItLevel21"},
    {"Button22", "It/Menu1/Level/ItLevel22"},
    {"Button23", "It/Menu1/Level/ItLevel23"},
    {"Button24", "It/Menu1/Level/ItLevel24"},
    {"Button25", "It/Menu1/Level/ItLevel25"},
    {"Button26", "It/Menu1/Level/ItLevel26"},
    {"Button27", "It/Menu1/Level/ItLevel27"},
    {"Button28", "It/Menu1/Level/ItLevel28"},
    {"Button29", "It/Menu1/Level/ItLevel29"},
    {"Button30", "It/Menu1/Level/ItLevel30"},
};

// Menu2 levels, button tiles
constexpr KeyedRow kMenu2ButtonTiles[] = {
    {"Button011", "It/Menu2/Level/ItStickers01"},
    {"Button022", "It/Menu2/Level/ItStickers02"},
    {"Button033", "It/Menu2/Level/ItStickers03"},
    {"Button044", "It/Menu2/Level/ItStickers04"},
    {"Button055", "It/Menu2/Level/ItStickers05"},
    {"Button066", "It/Menu2/Level/ItStickers06"},
    {"Button077", "It/Menu2/Level/ItStickers07"},
    {"Button088", "It/Menu2/Level/ItStickers08"},
    {"Button099", "It/Menu2/Level/ItStickers09"},
    {"Button101", "It/Menu2/Level/ItStickers10"},
    {"Button111", "It/Menu2/Level/ItStickers11"},
    {"Button122", "It/Menu2/Level/ItStickers12"},
    {"Button133", "It/Menu2/Level/ItStickers13"},
    {"Button144", "It/Menu2/Level/ItStickers14"},
    {"Button155", "It/Menu2/Level/ItStickers15"},
    {"Button166", "It/Menu2/Level/ItStickers16"},
    {"Button177", "It/Menu2/Level/ItStickers17"},
    {"Button188", "It/Menu2/Level/ItStickers18"},
    {"Button199", "It/Menu2/Level/ItStickers19"},
    {"Button200", "It/Menu2/Level/ItStickers20"},
};

// Menu2 levels, image tiles
constexpr KeyedRow kMenu2ImageTiles[] = {
    {"Image011", "It/Menu2/Level/ItStickers01"},
    {"Image022", "It/Menu2/Level/ItStickers02"},
    {"Image033", "It/Menu2/Level/ItStickers03"},
    {"Image044", "It/Menu2/Level/ItStickers04"},
    {"Image055", "It/Menu2/Level/ItStickers05"},
    {"Image066", "It/Menu2/Level/ItStickers06"},
    {"Image077", "It/Menu2/Level/ItStickers07"},
    {"Image088", "It/Menu2/Level/ItStickers08"},
    {"Image099", "It/Menu2/Level/ItStickers09"},
    {"Image101", "It/Menu2/Level/ItStickers10"},
    {"Image111", "It/Menu2/Level/ItStickers11"},
    {"Image122", "It/Menu2/Level/ItStickers12"},
    {"Image133", "It/Menu2/Level/ItStickers13"},
    {"Image144", "It/Menu2/Level/ItStickers14"},
    {"Image155", "It/Menu2/Level/ItStickers15"},
    {"Image166", "It/Menu2/Level/ItStickers16"},
    {"Image177", "It/Menu2/Level/ItStickers17"},
    {"Image188", "It/Menu2/Level/ItStickers18"},
    {"Image199", "It/Menu2/Level/ItStickers19"},
    {"Image200", "It/Menu2/Level/ItStickers20"},
};

// Menu3 levels
constexpr KeyedRow kMenu3Tiles[] = {
    {"Puzzle01", "It/Menu3/Level/ItPuzzle01"},
    {"Puzzle02", "It/Menu3/Level/ItPuzzle02"},
    {"Puzzle03", "It/Menu3/Level/ItPuzzle03"},
    {"Puzzle04", "It/Menu3/Level/ItPuzzle04"},
    {"Puzzle05", "It/Menu3/Level/ItPuzzle05"},
    {"Puzzle06", "It/Menu3/Level/ItPuzzle06"},
    {"Puzzle07", "It/Menu3/Level/ItPuzzle07"},
    {"Puzzle08", "It/Menu3/Level/ItPuzzle08"},
    {"Puzzle09", "It/Menu3/Level/ItPuzzle09"},
    {"Puzzle10", "It/Menu3/Level/ItPuzzle010"},
    {"Puzzle11", "It/Menu3/Level/ItPuzzle011"},
    {"Puzzle12", "It/Menu3/Level/ItPuzzle012"},
    {"Puzzle13", "It/Menu3/Level/ItPuzzle013"},
    {"Puzzle14", "It/Menu3/Level/ItPuzzle014"},
    {"Puzzle15", "It/Menu3/Level/ItPuzzle015"},
    {"Puzzle16", "It/Menu3/Level/ItPuzzle016"},
    {"Puzzle17", "It/Menu3/Level/ItPuzzle017"},
    {"Puzzle18", "It/Menu3/Level/ItPuzzle018"},
    {"Puzzle19", "It/Menu3/Level/ItPuzzle019"},
    {"Puzzle20", "It/Menu3/Level/ItPuzzle020"},
};

// Menu4 levels
constexpr KeyedRow kMenu4Tiles[] = {
    {"DeDraw01", "It/Menu4/Level/ItDraw1"},
    {"DeDraw02", "It/Menu4/Level/ItDraw2"},
    {"DeDraw03", "It/Menu4/Level/ItDraw3"},
    {"DeDraw04", "It/Menu4/Level/ItDraw4"},
    {"DeDraw05", "It/Menu4/Level/ItDraw5"},
    {"DeDraw06", "It/Menu4/Level/ItDraw6"},
    {"DeDraw07", "It/Menu4/Level/ItDraw7"},
    {"DeDraw08", "It/Menu4/Level/ItDraw8"},
    {"DeDraw09", "It/Menu4/Level/ItDraw9"},
    {"DeDraw10", "It/Menu4/Level/ItDraw10"},
    {"DeDraw11", "It/Menu4/Level/ItDraw11"},
    {"DeDraw12", "It/Menu4/Level/ItDraw12"},
    {"DeDraw13", "It/Menu4/Level/ItDraw13"},
    {"DeDraw14", "It/Menu4/Level/ItDraw14"},
    {"DeDraw15", "It/Menu4/Level/ItDraw15"},
    {"DeDraw16", "It/Menu4/Level/ItDraw16"},
    {"DeDraw17", "It/Menu4/Level/ItDraw17"},
    {"DeDraw18", "It/Menu4/Level/ItDraw18"},
    {"DeDraw19", "It/Menu4/Level/ItDraw19"},
    {"DeDraw20", "It/Menu4/Level/ItDraw20"},
};

}  // namespace

// The rows in the order the tiles are looked up; a wrong count does not compile.
constexpr std::array<KeyedRow, 160> kItSceneLevelSelectRows =
    join(kMenu1Tiles, kMenu2ButtonTiles, kEnglishStickerTiles21To30, kMenu2ImageTiles, kMenu3Tiles, kGermanPuzzleTiles, kEnglishDrawTiles, kMenu4Tiles);
// Needs the whole table to be a constant expression, so a bad row shows up when building and costs
// nothing at run time. The size is 110 local rows plus 50 shared ones. Puzzle scenes gain their
// extra zero one tile earlier here than in the French, Japanese and Portuguese tables: Puzzle09
// leads to ItPuzzle09 and Puzzle10 already to ItPuzzle010. Copying rows from another language and
// swapping only the folder and prefix would therefore give a different path for tile 10. Draw
// scenes carry no padding, so DeDraw09 leads to ItDraw9.
static_assert(everyRowFilled(kItSceneLevelSelectRows));

// clang-format on

}  // namespace playtree::navigation
