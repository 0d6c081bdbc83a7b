// Level tiles of the Japanese category scenes (class QpSceneLevelSelect): tile name to level scene.
#include "navigation/tables/parts.h"
#include "navigation/tables/shared_level_rows.h"

namespace playtree::navigation {

// One row a line, as the tables are read and checked.
// clang-format off

namespace {

// Menu1 levels
constexpr KeyedRow kMenu1Tiles[] = {
    {"Button01", "Qponski/Menu1/Level/QpLevel01"},
    {"Button02", "Qponski/Menu1/Level/QpLevel02"},
    {"Button03", "Qponski/Menu1/Level/QpLevel03"},
    {"Button04", "Qponski/Menu1/Level/QpLevel04"},
    {"Button05", "Qponski/Menu1/Level/QpLevel05"},
    {"Button06", "Qponski/Menu1/Level/QpLevel06"},
    {"Button07", "Qponski/Menu1/Level/QpLevel07"},
    {"Button08", "Qponski/Menu1/Level/QpLevel08"},
    {"Button09", "Qponski/Menu1/Level/QpLevel09"},
    {"Button10", "Qponski/Menu1/Level/QpLevel10"},
    {"Button11", "Qponski/Menu1/Level/QpLevel11"},
    {"Button12", "Qponski/Menu1/Level/QpLevel12"},
    {"Button13", "Qponski/Menu1/Level/QpLevel13"},
    {"Button14", "Qponski/Menu1/Level/QpLevel14"},
    {"Button15", "Qponski/Menu1/Level/QpLevel15"},
    {"Button16", "Qponski/Menu1/Level/QpLevel16"},
    {"Button17", "Qponski/Menu1/Level/QpLevel17"},
    {"Button18", "Qponski/Menu1/Level/QpLevel18"},
    {"Button19", "Qponski/Menu1/Level/QpLevel19"},
    {"Button20", "Qponski/Menu1/Level/QpLevel20"},
    {"Button21", "Qponski/Menu1/Level/QpLevel21"},
    {"Button22", "Qponski/Menu1/Level/QpLevel22"},
    {"Button23", "Qponski/Menu1/Level/QpLevel23"},
    {"Button24", "Qponski/Menu1/Level/QpLevel24"},
    {"Button25", "Qponski/Menu1/Level/QpLevel25"},
    {"Button26", "Qponski/Menu1/Level/QpLevel26"},
    {"Button27", "Qponski/Menu1/Level/QpLevel27"},
    {"Button28", "Qponski/Menu1/Level/QpLevel28"},
    {"Button29", "Qponski/Menu1/Level/QpLevel29"},
    {"Button30", "Qponski/Menu1/Level/QpLevel30"},
};

// Menu2 levels, button tiles
constexpr KeyedRow kMenu2ButtonTiles[] = {
    {"Button011", "Qponski/Menu2/Level/QpStickers01"},
    {"Button022", "Qponski/Menu2/Level/QpStickers02"},
    {"Button033", "Qponski/Menu2/Level/QpStickers03"},
    {"Button044", "Qponski/Menu2/Level/QpStickers04"},
    {"Button055", "Qponski/Menu2/Level/QpStickers05"},
    {"Button066", "Qponski/Menu2/Level/QpStickers06"},
    {"Button077", "Qponski/Menu2/Level/QpStickers07"},
    {"Button088", "Qponski/Menu2/Level/QpStickers08"},
    {"Button099", "Qponski/Menu2/Level/QpStickers09"},
    {"Button101", "Qponski/Menu2/Level/QpStickers10"},
    {"Button111", "Qponski/Menu2/Level/QpStickers11"},
    {"Button122", "Qponski/Menu2/Level/QpStickers12"},
    {"Button133", "Qponski/Menu2/Level/QpStickers13"},
    {"Button144", "Qponski/Menu2/Level/QpStickers14"},
    {"Button155", "Qponski/Menu2/Level/QpStickers15"},
    {"Button166", "Qponski/Menu2/Level/QpStickers16"},
    {"Button177", "Qponski/Menu2/Level/QpStickers17"},
    {"Button188", "Qponski/Menu2/Level/QpStickers18"},
    {"Button199", "Qponski/Menu2/Level/QpStickers19"},
    {"Button200", "Qponski/Menu2/Level/QpStickers20"},
};

// Menu2 levels, image tiles
constexpr KeyedRow kMenu2ImageTiles[] = {
    {"Image011", "Qponski/Menu2/Level/QpStickers01"},
    {"Image022", "Qponski/Menu2/Level/QpStickers02"},
    {"Image033", "Qponski/Menu2/Level/QpStickers03"},
    {"Image044", "Qponski/Menu2/Level/QpStickers04"},
    {"Image055", "Qponski/Menu2/Level/QpStickers05"},
    {"Image066", "Qponski/Menu2/Level/QpStickers06"},
    {"Image077", "Qponski/Menu2/Level/QpStickers07"},
    {"Image088", "Qponski/Menu2/Level/QpStickers08"},
    {"Image099", "Qponski/Menu2/Level/QpStickers09"},
    {"Image101", "Qponski/Menu2/Level/QpStickers10"},
    {"Image111", "Qponski/Menu2/Level/QpStickers11"},
    {"Image122", "Qponski/Menu2/Level/QpStickers12"},
    {"Image133", "Qponski/Menu2/Level/QpStickers13"},
    {"Image144", "Qponski/Menu2/Level/QpStickers14"},
    {"Image155", "Qponski/Menu2/Level/QpStickers15"},
    {"Image166", "Qponski/Menu2/Level/QpStickers16"},
    {"Image177", "Qponski/Menu2/Level/QpStickers17"},
    {"Image188", "Qponski/Menu2/Level/QpStickers18"},
    {"Image199", "Qponski/Menu2/Level/QpStickers19"},
    {"Image200", "Qponski/Menu2/Level/QpStickers20"},
};

// Menu3 levels
constexpr KeyedRow kMenu3Tiles[] = {
    {"Puzzle01", "Qponski/Menu3/Level/QpPuzzle01"},
    {"Puzzle02", "Qponski/Menu3/Level/QpPuzzle02"},
    {"Puzzle03", "Qponski/Menu3/Level/QpPuzzle03"},
    {"Puzzle04", "Qponski/Menu3/Level/QpPuzzle04"},
    {"Puzzle05", "Qponski/Menu3/Level/QpPuzzle05"},
    {"Puzzle06", "Qponski/Menu3/Level/QpPuzzle06"},
    {"Puzzle07", "Qponski/Menu3/Level/QpPuzzle07"},
    {"Puzzle08", "Qponski/Menu3/Level/QpPuzzle08"},
    {"Puzzle09", "Qponski/Menu3/Level/QpPuzzle09"},
    {"Puzzle10", "Qponski/Menu3/Level/QpPuzzle10"},
    {"Puzzle11", "Qponski/Menu3/Level/QpPuzzle011"},
    {"Puzzle12", "Qponski/Menu3/Level/QpPuzzle012"},
    {"Puzzle13", "Qponski/Menu3/Level/QpPuzzle013"},
    {"Puzzle14", "Qponski/Menu3/Level/QpPuzzle014"},
    {"Puzzle15", "Qponski/Menu3/Level/QpPuzzle015"},
    {"Puzzle16", "Qponski/Menu3/Level/QpPuzzle016"},
    {"Puzzle17", "Qponski/Menu3/Level/QpPuzzle017"},
    {"Puzzle18", "Qponski/Menu3/Level/QpPuzzle018"},
    {"Puzzle19", "Qponski/Menu3/Level/QpPuzzle019"},
    {"Puzzle20", "Qponski/Menu3/Level/QpPuzzle020"},
};

// Menu4 levels
constexpr KeyedRow kMenu4Tiles[] = {
    {"DeDraw01", "Qponski/Menu4/Level/QpDraw1"},
    {"DeDraw02", "Qponski/Menu4/Level/QpDraw2"},
    {"DeDraw03", "Qponski/Menu4/Level/QpDraw3"},
    {"DeDraw04", "Qponski/Menu4/Level/QpDraw4"},
    {"DeDraw05", "Qponski/Menu4/Level/QpDraw5"},
    {"DeDraw06", "Qponski/Menu4/Level/QpDraw6"},
    {"DeDraw07", "Qponski/Menu4/Level/QpDraw7"},
    {"DeDraw08", "Qponski/Menu4/Level/QpDraw8"},
    {"DeDraw09", "Qponski/Menu4/Level/QpDraw9"},
    {"DeDraw10", "Qponski/Menu4/Level/QpDraw10"},
    {"DeDraw11", "Qponski/Menu4/Level/QpDraw11"},
    {"DeDraw12", "Qponski/Menu4/Level/QpDraw12"},
    {"DeDraw13", "Qponski/Menu4/Level/QpDraw13"},
    {"DeDraw14", "Qponski/Menu4/Level/QpDraw14"},
    {"DeDraw15", "Qponski/Menu4/Level/QpDraw15"},
    {"DeDraw16", "Qponski/Menu4/Level/QpDraw16"},
    {"DeDraw17", "Qponski/Menu4/Level/QpDraw17"},
    {"DeDraw18", "Qponski/Menu4/Level/QpDraw18"},
    {"DeDraw19", "Qponski/Menu4/Level/QpDraw19"},
    {"DeDraw20", "Qponski/Menu4/Level/QpDraw20"},
};

}  // namespace

// The rows in the order the tiles are looked up; a wrong count does not compile.
constexpr std::array<KeyedRow, 160> kQpSceneLevelSelectRows =
    join(kMenu1Tiles, kMenu2ButtonTiles, kEnglishStickerTiles21To30, kMenu2ImageTiles, kMenu3Tiles, kGermanPuzzleTiles, kEnglishDrawTiles, kMenu4Tiles);
// Checks the contents of the joined rows, which the size of 160 cannot do, since a row counts as
// one whatever it holds. The Menu2 keys follow their own numbering: Button011 leads to
// QpStickers01, Button099 to QpStickers09, Button101 to QpStickers10 and Button200 to
// QpStickers20. The Image keys repeat the same digits and scenes, so the two tables have to change
// together. Puzzle scenes switch to three digits after the tenth, with Puzzle10 leading to
// QpPuzzle10 and Puzzle11 to QpPuzzle011, so each path is spelled out instead of being built from
// a number.
static_assert(everyRowFilled(kQpSceneLevelSelectRows));

// clang-format on

}  // namespace playtree::navigation
