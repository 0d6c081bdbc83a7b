// Level tiles of the Chinese category scenes (class ChSceneLevelSelect): tile name to level scene.
#include "navigation/tables/parts.h"
#include "navigation/tables/shared_level_rows.h"

namespace playtree::navigation {

// One row a line, as the tables are read and checked.
// clang-format off

namespace {

// Menu1 levels
constexpr KeyedRow kMenu1Tiles[] = {
    {"Button01", "Ch/Menu1/Level/ChLevel01"},
    {"Button02", "Ch/Menu1/Level/ChLevel02"},
    {"Button03", "Ch/Menu1/Level/ChLevel03"},
    {"Button04", "Ch/Menu1/Level/ChLevel04"},
    {"Button05", "Ch/Menu1/Level/ChLevel05"},
    {"Button06", "Ch/Menu1/Level/ChLevel06"},
    {"Button07", "Ch/Menu1/Level/ChLevel07"},
    {"Button08", "Ch/Menu1/Level/ChLevel08"},
    {"Button09", "Ch/Menu1/Level/ChLevel09"},
    {"Button10", "Ch/Menu1/Level/ChLevel10"},
    {"Button11", "Ch/Menu1/Level/ChLevel11"},
    {"Button12", "Ch/Menu1/Level/ChLevel12"},
    {"Button13", "Ch/Menu1/Level/ChLevel13"},
    {"Button14", "Ch/Menu1/Level/ChLevel14"},
    {"Button15", "Ch/Menu1/Level/ChLevel15"},
    {"Button16", "Ch/Menu1/Level/ChLevel16"},
    {"Button17", "Ch/Menu1/Level/ChLevel17"},
    {"Button18", "Ch/Menu1/Level/ChLevel18"},
    {"Button19", "Ch/Menu1/Level/ChLevel19"},
    {"Button20", "Ch/Menu1/Level/ChLevel20"},
    {"Button21", "Ch/Menu1/Level/ChLevel21"},
    {"Button22", "Ch/Menu1/Level/ChLevel22"},
    {"Button23", "Ch/Menu1/Level/ChLevel23"},
    {"Button24", "Ch/Menu1/Level/ChLevel24"},
    {"Button25", "Ch/Menu1/Level/ChLevel25"},
    {"Button26", "Ch/Menu1/Level/ChLevel26"},
    {"Button27", "Ch/Menu1/Level/ChLevel27"},
    {"Button28", "Ch/Menu1/Level/ChLevel28"},
    {"Button29", "Ch/Menu1/Level/ChLevel29"},
    {"Button30", "Ch/Menu1/Level/ChLevel30"},
};

// Menu2 levels, button tiles
constexpr KeyedRow kMenu2ButtonTiles[] = {
    {"Button011", "Ch/Menu2/Level/ChStickers01"},
    {"Button022", "Ch/Menu2/Level/ChStickers02"},
    {"Button033", "Ch/Menu2/Level/ChStickers03"},
    {"Button044", "Ch/Menu2/Level/ChStickers04"},
    {"Button055", "Ch/Menu2/Level/ChStickers05"},
    {"Button066", "Ch/Menu2/Level/ChStickers06"},
    {"Button077", "Ch/Menu2/Level/ChStickers07"},
    {"Button088", "Ch/Menu2/Level/ChStickers08"},
    {"Button099", "Ch/Menu2/Level/ChStickers09"},
    {"Button101", "Ch/Menu2/Level/ChStickers10"},
    {"Button111", "Ch/Menu2/Level/ChStickers11"},
    {"Button122", "Ch/Menu2/Level/ChStickers12"},
    {"Button133", "Ch/Menu2/Level/ChStickers13"},
    {"Button144", "Ch/Menu2/Level/ChStickers14"},
    {"Button155", "Ch/Menu2/Level/ChStickers15"},
    {"Button166", "Ch/Menu2/Level/ChStickers16"},
    {"Button177", "Ch/Menu2/Level/ChStickers17"},
    {"Button188", "Ch/Menu2/Level/ChStickers18"},
    {"Button199", "Ch/Menu2/Level/ChStickers19"},
    {"Button200", "Ch/Menu2/Level/ChStickers20"},
};

// Menu2 levels, image tiles
constexpr KeyedRow kMenu2ImageTiles[] = {
    {"Image011", "Ch/Menu2/Level/ChStickers01"},
    {"Image022", "Ch/Menu2/Level/ChStickers02"},
    {"Image033", "Ch/Menu2/Level/ChStickers03"},
    {"Image044", "Ch/Menu2/Level/ChStickers04"},
    {"Image055", "Ch/Menu2/Level/ChStickers05"},
    {"Image066", "Ch/Menu2/Level/ChStickers06"},
    {"Image077", "Ch/Menu2/Level/ChStickers07"},
    {"Image088", "Ch/Menu2/Level/ChStickers08"},
    {"Image099", "Ch/Menu2/Level/ChStickers09"},
    {"Image101", "Ch/Menu2/Level/ChStickers10"},
    {"Image111", "Ch/Menu2/Level/ChStickers11"},
    {"Image122", "Ch/Menu2/Level/ChStickers12"},
    {"Image133", "Ch/Menu2/Level/ChStickers13"},
    {"Image144", "Ch/Menu2/Level/ChStickers14"},
    {"Image155", "Ch/Menu2/Level/ChStickers15"},
    {"Image166", "Ch/Menu2/Level/ChStickers16"},
    {"Image177", "Ch/Menu2/Level/ChStickers17"},
    {"Image188", "Ch/Menu2/Level/ChStickers18"},
    {"Image199", "Ch/Menu2/Level/ChStickers19"},
    {"Image200", "Ch/Menu2/Level/ChStickers20"},
};

// Menu3 levels
constexpr KeyedRow kMenu3Tiles[] = {
    {"Puzzle01", "Ch/Menu3/Level/ChPuzzle01"},
    {"Puzzle02", "Ch/Menu3/Level/ChPuzzle02"},
    {"Puzzle03", "Ch/Menu3/Level/ChPuzzle03"},
    {"Puzzle04", "Ch/Menu3/Level/ChPuzzle04"},
    {"Puzzle05", "Ch/Menu3/Level/ChPuzzle05"},
    {"Puzzle06", "Ch/Menu3/Level/ChPuzzle06"},
    {"Puzzle07", "Ch/Menu3/Level/ChPuzzle07"},
    {"Puzzle08", "Ch/Menu3/Level/ChPuzzle08"},
    {"Puzzle09", "Ch/Menu3/Level/ChPuzzle09"},
    {"Puzzle10", "Ch/Menu3/Level/ChPuzzle10"},
    {"Puzzle11", "Ch/Menu3/Level/ChPuzzle011"},
    {"Puzzle12", "Ch/Menu3/Level/ChPuzzle012"},
    {"Puzzle13", "Ch/Menu3/Level/ChPuzzle013"},
    {"Puzzle14", "Ch/Menu3/Level/ChPuzzle014"},
    {"Puzzle15", "Ch/Menu3/Level/ChPuzzle015"},
    {"Puzzle16", "Ch/Menu3/Level/ChPuzzle016"},
    {"Puzzle17", "Ch/Menu3/Level/ChPuzzle017"},
    {"Puzzle18", "Ch/Menu3/Level/ChPuzzle018"},
    {"Puzzle19", "Ch/Menu3/Level/ChPuzzle019"},
    {"Puzzle20", "Ch/Menu3/Level/ChPuzzle020"},
};

// Menu4 levels
constexpr KeyedRow kMenu4Tiles[] = {
    {"DeDraw01", "Ch/Menu4/Level/ChDraw1"},
    {"DeDraw02", "Ch/Menu4/Level/ChDraw2"},
    {"DeDraw03", "Ch/Menu4/Level/ChDraw3"},
    {"DeDraw04", "Ch/Menu4/Level/ChDraw4"},
    {"DeDraw05", "Ch/Menu4/Level/ChDraw5"},
    {"DeDraw06", "Ch/Menu4/Level/ChDraw6"},
    {"DeDraw07", "Ch/Menu4/Level/ChDraw7"},
    {"DeDraw08", "Ch/Menu4/Level/ChDraw8"},
    {"DeDraw09", "Ch/Menu4/Level/ChDraw9"},
    {"DeDraw10", "Ch/Menu4/Level/ChDraw10"},
    {"DeDraw11", "Ch/Menu4/Level/ChDraw11"},
    {"DeDraw12", "Ch/Menu4/Level/ChDraw12"},
    {"DeDraw13", "Ch/Menu4/Level/ChDraw13"},
    {"DeDraw14", "Ch/Menu4/Level/ChDraw14"},
    {"DeDraw15", "Ch/Menu4/Level/ChDraw15"},
    {"DeDraw16", "Ch/Menu4/Level/ChDraw16"},
    {"DeDraw17", "Ch/Menu4/Level/ChDraw17"},
    {"DeDraw18", "Ch/Menu4/Level/ChDraw18"},
    {"DeDraw19", "Ch/Menu4/Level/ChDraw19"},
    {"DeDraw20", "Ch/Menu4/Level/ChDraw20"},
};

}  // namespace

// The rows in the order the tiles are looked up; a wrong count does not compile.
constexpr std::array<KeyedRow, 160> kChSceneLevelSelectRows =
    join(kMenu1Tiles, kMenu2ButtonTiles, kEnglishStickerTiles21To30, kMenu2ImageTiles, kMenu3Tiles, kGermanPuzzleTiles, kEnglishDrawTiles, kMenu4Tiles);
// The local lists give 110 rows, so the three shared lists must supply 50 to make 160; adding or
// dropping a tile in one list means changing the array size too. Key and scene numbers follow
// different patterns, so neither can be derived by copying the other's digits. A Menu2 key is the
// two-digit level followed by its last digit, as in Button077 for ChStickers07 and Button200 for
// ChStickers20, except level 10, which is Button101. Menu3 scenes gain an extra zero from level 11
// on: Puzzle10 opens ChPuzzle10, but Puzzle11 opens ChPuzzle011. These texts are the scene paths
// themselves, so the irregular digits have to stay.
static_assert(everyRowFilled(kChSceneLevelSelectRows));

// clang-format on

}  // namespace playtree::navigation
