// Level tiles of the Arabic category scenes (class ArSceneLevelSelect): tile name to level scene.
#include "navigation/tables/parts.h"
#include "navigation/tables/shared_level_rows.h"

namespace playtree::navigation {

// One row a line, as the tables are read and checked.
// clang-format off

namespace {

// Menu1 levels
constexpr KeyedRow kMenu1Tiles[] = {
    {"Button01", "Ar/Menu1/Level/ArLevel01"},
    {"Button02", "Ar/Menu1/Level/ArLevel02"},
    {"Button03", "Ar/Menu1/Level/ArLevel03"},
    {"Button04", "Ar/Menu1/Level/ArLevel04"},
    {"Button05", "Ar/Menu1/Level/ArLevel05"},
    {"Button06", "Ar/Menu1/Level/ArLevel06"},
    {"Button07", "Ar/Menu1/Level/ArLevel07"},
    {"Button08", "Ar/Menu1/Level/ArLevel08"},
    {"Button09", "Ar/Menu1/Level/ArLevel09"},
    {"Button10", "Ar/Menu1/Level/ArLevel10"},
    {"Button11", "Ar/Menu1/Level/ArLevel11"},
    {"Button12", "Ar/Menu1/Level/ArLevel12"},
    {"Button13", "Ar/Menu1/Level/ArLevel13"},
    {"Button14", "Ar/Menu1/Level/ArLevel14"},
    {"Button15", "Ar/Menu1/Level/ArLevel15"},
    {"Button16", "Ar/Menu1/Level/ArLevel16"},
    {"Button17", "Ar/Menu1/Level/ArLevel17"},
    {"Button18", "Ar/Menu1/Level/ArLevel18"},
    {"Button19", "Ar/Menu1/Level/ArLevel19"},
    {"Button20", "Ar/Menu1/Level/ArLevel20"},
    {"Button21", "Ar/Menu1/Level/ArLevel21"},
    {"Button22", "Ar/Menu1/Level/ArLevel22"},
    {"Button23", "Ar/Menu1/Level/ArLevel23"},
    {"Button24", "Ar/Menu1/Level/ArLevel24"},
    {"Button25", "Ar/Menu1/Level/ArLevel25"},
    {"Button26", "Ar/Menu1/Level/ArLevel26"},
    {"Button27", "Ar/Menu1/Level/ArLevel27"},
    {"Button28", "Ar/Menu1/Level/ArLevel28"},
    {"Button29", "Ar/Menu1/Level/ArLevel29"},
    {"Button30", "Ar/Menu1/Level/ArLevel30"},
};

// Menu2 levels, button tiles
constexpr KeyedRow kMenu2ButtonTiles[] = {
    {"Button011", "Ar/Menu2/Level/ArStickers01"},
    {"Button022", "Ar/Menu2/Level/ArStickers02"},
    {"Button033", "Ar/Menu2/Level/ArStickers03"},
    {"Button044", "Ar/Menu2/Level/ArStickers04"},
    {"Button055", "Ar/Menu2/Level/ArStickers05"},
    {"Button066", "Ar/Menu2/Level/ArStickers06"},
    {"Button077", "Ar/Menu2/Level/ArStickers07"},
    {"Button088", "Ar/Menu2/Level/ArStickers08"},
    {"Button099", "Ar/Menu2/Level/ArStickers09"},
    {"Button101", "Ar/Menu2/Level/ArStickers10"},
    {"Button111", "Ar/Menu2/Level/ArStickers11"},
    {"Button122", "Ar/Menu2/Level/ArStickers12"},
    {"Button133", "Ar/Menu2/Level/ArStickers13"},
    {"Button144", "Ar/Menu2/Level/ArStickers14"},
    {"Button155", "Ar/Menu2/Level/ArStickers15"},
    {"Button166", "Ar/Menu2/Level/ArStickers16"},
    {"Button177", "Ar/Menu2/Level/ArStickers17"},
    {"Button188", "Ar/Menu2/Level/ArStickers18"},
    {"Button199", "Ar/Menu2/Level/ArStickers19"},
    {"Button200", "Ar/Menu2/Level/ArStickers20"},
};

// Menu2 levels, image tiles
constexpr KeyedRow kMenu2ImageTiles[] = {
    {"Image011", "Ar/Menu2/Level/ArStickers01"},
    {"Image022", "Ar/Menu2/Level/ArStickers02"},
    {"Image033", "Ar/Menu2/Level/ArStickers03"},
    {"Image044", "Ar/Menu2/Level/ArStickers04"},
    {"Image055", "Ar/Menu2/Level/ArStickers05"},
    {"Image066", "Ar/Menu2/Level/ArStickers06"},
    {"Image077", "Ar/Menu2/Level/ArStickers07"},
    {"Image088", "Ar/Menu2/Level/ArStickers08"},
    {"Image099", "Ar/Menu2/Level/ArStickers09"},
    {"Image101", "Ar/Menu2/Level/ArStickers10"},
    {"Image111", "Ar/Menu2/Level/ArStickers11"},
    {"Image122", "Ar/Menu2/Level/ArStickers12"},
    {"Image133", "Ar/Menu2/Level/ArStickers13"},
    {"Image144", "Ar/Menu2/Level/ArStickers14"},
    {"Image155", "Ar/Menu2/Level/ArStickers15"},
    {"Image166", "Ar/Menu2/Level/ArStickers16"},
    {"Image177", "Ar/Menu2/Level/ArStickers17"},
    {"Image188", "Ar/Menu2/Level/ArStickers18"},
    {"Image199", "Ar/Menu2/Level/ArStickers19"},
    {"Image200", "Ar/Menu2/Level/ArStickers20"},
};

// Menu3 levels
constexpr KeyedRow kMenu3Tiles[] = {
    {"Puzzle01", "Ar/Menu3/Level/ArPuzzle01"},
    {"Puzzle02", "Ar/Menu3/Level/ArPuzzle02"},
    {"Puzzle03", "Ar/Menu3/Level/ArPuzzle03"},
    {"Puzzle04", "Ar/Menu3/Level/ArPuzzle04"},
    {"Puzzle05", "Ar/Menu3/Level/ArPuzzle05"},
    {"Puzzle06", "Ar/Menu3/Level/ArPuzzle06"},
    {"Puzzle07", "Ar/Menu3/Level/ArPuzzle07"},
    {"Puzzle08", "Ar/Menu3/Level/ArPuzzle08"},
    {"Puzzle09", "Ar/Menu3/Level/ArPuzzle09"},
    {"Puzzle10", "Ar/Menu3/Level/ArPuzzle10"},
    {"Puzzle11", "Ar/Menu3/Level/ArPuzzle011"},
    {"Puzzle12", "Ar/Menu3/Level/ArPuzzle012"},
    {"Puzzle13", "Ar/Menu3/Level/ArPuzzle013"},
    {"Puzzle14", "Ar/Menu3/Level/ArPuzzle014"},
    {"Puzzle15", "Ar/Menu3/Level/ArPuzzle015"},
    {"Puzzle16", "Ar/Menu3/Level/ArPuzzle016"},
    {"Puzzle17", "Ar/Menu3/Level/ArPuzzle017"},
    {"Puzzle18", "Ar/Menu3/Level/ArPuzzle018"},
    {"Puzzle19", "Ar/Menu3/Level/ArPuzzle019"},
    {"Puzzle20", "Ar/Menu3/Level/ArPuzzle020"},
};

// Menu4 levels
constexpr KeyedRow kMenu4Tiles[] = {
    {"DeDraw01", "Ar/Menu4/Level/ArDraw1"},
    {"DeDraw02", "Ar/Menu4/Level/ArDraw2"},
    {"DeDraw03", "Ar/Menu4/Level/ArDraw3"},
    {"DeDraw04", "Ar/Menu4/Level/ArDraw4"},
    {"DeDraw05", "Ar/Menu4/Level/ArDraw5"},
    {"DeDraw06", "Ar/Menu4/Level/ArDraw6"},
    {"DeDraw07", "Ar/Menu4/Level/ArDraw7"},
    {"DeDraw08", "Ar/Menu4/Level/ArDraw8"},
    {"DeDraw09", "Ar/Menu4/Level/ArDraw9"},
    {"DeDraw10", "Ar/Menu4/Level/ArDraw10"},
    {"DeDraw11", "Ar/Menu4/Level/ArDraw11"},
    {"DeDraw12", "Ar/Menu4/Level/ArDraw12"},
    {"DeDraw13", "Ar/Menu4/Level/ArDraw13"},
    {"DeDraw14", "Ar/Menu4/Level/ArDraw14"},
    {"DeDraw15", "Ar/Menu4/Level/ArDraw15"},
    {"DeDraw16", "Ar/Menu4/Level/ArDraw16"},
    {"DeDraw17", "Ar/Menu4/Level/ArDraw17"},
    {"DeDraw18", "Ar/Menu4/Level/ArDraw18"},
    {"DeDraw19", "Ar/Menu4/Level/ArDraw19"},
    {"DeDraw20", "Ar/Menu4/Level/ArDraw20"},
};

}  // namespace

// The rows in the order the tiles are looked up; a wrong count does not compile.
constexpr std::array<KeyedRow, 150> kArSceneLevelSelectRows =
    join(kMenu1Tiles, kMenu2ButtonTiles, kMenu2ImageTiles, kMenu3Tiles, kGermanPuzzleTiles, kEnglishDrawTiles, kMenu4Tiles);
// Runs at compile time, so a false result stops the build. The five lists above give 30 + 20 + 20
// + 20 + 20 = 110 rows, and the two shared lists must bring the other 40 to reach 150. The total
// alone can't vouch for the contents: a value-initialised KeyedRow has an empty key and an empty
// scene, yet takes up a place in the array like any other. Compared with the Chinese and English
// tables, this join leaves out kEnglishStickerTiles21To30, which is why it is ten rows shorter.
// The DeDraw keys here open Arabic scenes, with the number unpadded: DeDraw07 opens ArDraw7.
static_assert(everyRowFilled(kArSceneLevelSelectRows));

// clang-format on

}  // namespace playtree::navigation
