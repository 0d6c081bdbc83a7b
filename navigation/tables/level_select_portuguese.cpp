// Level tiles of the Portuguese category scenes (class PrSceneLevelSelect): tile name to level scene.
#include "navigation/tables/parts.h"
#include "navigation/tables/shared_level_rows.h"

namespace playtree::navigation {

// One row a line, as the tables are read and checked.
// clang-format off

namespace {

// Menu1 levels
constexpr KeyedRow kMenu1Tiles[] = {
    {"Button01", "Pr/Menu1/Level/PrLevel01"},
    {"Button02", "Pr/Menu1/Level/PrLevel02"},
    {"Button03", "Pr/Menu1/Level/PrLevel03"},
    {"Button04", "Pr/Menu1/Level/PrLevel04"},
    {"Button05", "Pr/Menu1/Level/PrLevel05"},
    {"Button06", "Pr/Menu1/Level/PrLevel06"},
    {"Button07", "Pr/Menu1/Level/PrLevel07"},
    {"Button08", "Pr/Menu1/Level/PrLevel08"},
    {"Button09", "Pr/Menu1/Level/PrLevel09"},
    {"Button10", "Pr/Menu1/Level/PrLevel10"},
    {"Button11", "Pr/Menu1/Level/PrLevel11"},
    {"Button12", "Pr/Menu1/Level/PrLevel12"},
    {"Button13", "Pr/Menu1/Level/PrLevel13"},
    {"Button14", "Pr/Menu1/Level/PrLevel14"},
    {"Button15", "Pr/Menu1/Level/PrLevel15"},
    {"Button16", "Pr/Menu1/Level/PrLevel16"},
    {"Button17", "Pr/Menu1/Level/PrLevel17"},
    {"Button18", "Pr/Menu1/Level/PrLevel18"},
    {"Button19", "Pr/Menu1/Level/PrLevel19"},
    {"Button20", "Pr/Menu1/Level/PrLevel20"},
    {"Button21", "Pr/Menu1/Level/PrLevel21"},
    {"Button22", "Pr/Menu1/Level/PrLevel22"},
    {"Button23", "Pr/Menu1/Level/PrLevel23"},
    {"Button24", "Pr/Menu1/Level/PrLevel24"},
    {"Button25", "Pr/Menu1/Level/PrLevel25"},
    {"Button26", "Pr/Menu1/Level/PrLevel26"},
    {"Button27", "Pr/Menu1/Level/PrLevel27"},
    {"Button28", "Pr/Menu1/Level/PrLevel28"},
    {"Button29", "Pr/Menu1/Level/PrLevel29"},
    {"Button30", "Pr/Menu1/Level/PrLevel30"},
};

// Menu2 levels, button tiles
constexpr KeyedRow kMenu2ButtonTiles[] = {
    {"Button011", "Pr/Menu2/Level/PrStickers01"},
    {"Button022", "Pr/Menu2/Level/PrStickers02"},
    {"Button033", "Pr/Menu2/Level/PrStickers03"},
    {"Button044", "Pr/Menu2/Level/PrStickers04"},
    {"Button055", "Pr/Menu2/Level/PrStickers05"},
    {"Button066", "Pr/Menu2/Level/PrStickers06"},
    {"Button077", "Pr/Menu2/Level/PrStickers07"},
    {"Button088", "Pr/Menu2/Level/PrStickers08"},
    {"Button099", "Pr/Menu2/Level/PrStickers09"},
    {"Button101", "Pr/Menu2/Level/PrStickers10"},
    {"Button111", "Pr/Menu2/Level/PrStickers11"},
    {"Button122", "Pr/Menu2/Level/PrStickers12"},
    {"Button133", "Pr/Menu2/Level/PrStickers13"},
    {"Button144", "Pr/Menu2/Level/PrStickers14"},
    {"Button155", "Pr/Menu2/Level/PrStickers15"},
    {"Button166", "Pr/Menu2/Level/PrStickers16"},
    {"Button177", "Pr/Menu2/Level/PrStickers17"},
    {"Button188", "Pr/Menu2/Level/PrStickers18"},
    {"Button199", "Pr/Menu2/Level/PrStickers19"},
    {"Button200", "Pr/Menu2/Level/PrStickers20"},
};

// Menu2 levels, image tiles
constexpr KeyedRow kMenu2ImageTiles[] = {
    {"Image011", "Pr/Menu2/Level/PrStickers01"},
    {"Image022", "Pr/Menu2/Level/PrStickers02"},
    {"Image033", "Pr/Menu2/Level/PrStickers03"},
    {"Image044", "Pr/Menu2/Level/PrStickers04"},
    {"Image055", "Pr/Menu2/Level/PrStickers05"},
    {"Image066", "Pr/Menu2/Level/PrStickers06"},
    {"Image077", "Pr/Menu2/Level/PrStickers07"},
    {"Image088", "Pr/Menu2/Level/PrStickers08"},
    {"Image099", "Pr/Menu2/Level/PrStickers09"},
    {"Image101", "Pr/Menu2/Level/PrStickers10"},
    {"Image111", "Pr/Menu2/Level/PrStickers11"},
    {"Image122", "Pr/Menu2/Level/PrStickers12"},
    {"Image133", "Pr/Menu2/Level/PrStickers13"},
    {"Image144", "Pr/Menu2/Level/PrStickers14"},
    {"Image155", "Pr/Menu2/Level/PrStickers15"},
    {"Image166", "Pr/Menu2/Level/PrStickers16"},
    {"Image177", "Pr/Menu2/Level/PrStickers17"},
    {"Image188", "Pr/Menu2/Level/PrStickers18"},
    {"Image199", "Pr/Menu2/Level/PrStickers19"},
    {"Image200", "Pr/Menu2/Level/PrStickers20"},
};

// Menu3 levels
constexpr KeyedRow kMenu3Tiles[] = {
    {"Puzzle01", "Pr/Menu3/Level/PrPuzzle01"},
    {"Puzzle02", "Pr/Menu3/Level/PrPuzzle02"},
    {"Puzzle03", "Pr/Menu3/Level/PrPuzzle03"},
    {"Puzzle04", "Pr/Menu3/Level/PrPuzzle04"},
    {"Puzzle05", "Pr/Menu3/Level/PrPuzzle05"},
    {"Puzzle06", "Pr/Menu3/Level/PrPuzzle06"},
    {"Puzzle07", "Pr/Menu3/Level/PrPuzzle07"},
    {"Puzzle08", "Pr/Menu3/Level/PrPuzzle08"},
    {"Puzzle09", "Pr/Menu3/Level/PrPuzzle09"},
    {"Puzzle10", "Pr/Menu3/Level/PrPuzzle10"},
    {"Puzzle11", "Pr/Menu3/Level/PrPuzzle011"},
    {"Puzzle12", "Pr/Menu3/Level/PrPuzzle012"},
    {"Puzzle13", "Pr/Menu3/Level/PrPuzzle013"},
    {"Puzzle14", "Pr/Menu3/Level/PrPuzzle014"},
    {"Puzzle15", "Pr/Menu3/Level/PrPuzzle015"},
    {"Puzzle16", "Pr/Menu3/Level/PrPuzzle016"},
    {"Puzzle17", "Pr/Menu3/Level/PrPuzzle017"},
    {"Puzzle18", "Pr/Menu3/Level/PrPuzzle018"},
    {"Puzzle19", "Pr/Menu3/Level/PrPuzzle019"},
    {"Puzzle20", "Pr/Menu3/Level/PrPuzzle020"},
};

// Menu4 levels
constexpr KeyedRow kMenu4Tiles[] = {
    {"DeDraw01", "Pr/Menu4/Level/PrDraw1"},
    {"DeDraw02", "Pr/Menu4/Level/PrDraw2"},
    {"DeDraw03", "Pr/Menu4/Level/PrDraw3"},
    {"DeDraw04", "Pr/Menu4/Level/PrDraw4"},
    {"DeDraw05", "Pr/Menu4/Level/PrDraw5"},
    {"DeDraw06", "Pr/Menu4/Level/PrDraw6"},
    {"DeDraw07", "Pr/Menu4/Level/PrDraw7"},
    {"DeDraw08", "Pr/Menu4/Level/PrDraw8"},
    {"DeDraw09", "Pr/Menu4/Level/PrDraw9"},
    {"DeDraw10", "Pr/Menu4/Level/PrDraw10"},
    {"DeDraw11", "Pr/Menu4/Level/PrDraw11"},
    {"DeDraw12", "Pr/Menu4/Level/PrDraw12"},
    {"DeDraw13", "Pr/Menu4/Level/PrDraw13"},
    {"DeDraw14", "Pr/Menu4/Level/PrDraw14"},
    {"DeDraw15", "Pr/Menu4/Level/PrDraw15"},
    {"DeDraw16", "Pr/Menu4/Level/PrDraw16"},
    {"DeDraw17", "Pr/Menu4/Level/PrDraw17"},
    {"DeDraw18", "Pr/Menu4/Level/PrDraw18"},
    {"DeDraw19", "Pr/Menu4/Level/PrDraw19"},
    {"DeDraw20", "Pr/Menu4/Level/PrDraw20"},
};

}  // namespace

// The rows in the order the tiles are looked up; a wrong count does not compile.
constexpr std::array<KeyedRow, 150> kPrSceneLevelSelectRows =
    join(kMenu1Tiles, kMenu2ButtonTiles, kMenu2ImageTiles, kMenu3Tiles, kGermanPuzzleTiles, kEnglishDrawTiles, kMenu4Tiles);
// Covers local and shared rows alike, and a failure stops the build. This table has 150 rows where
// the French, Italian and Japanese ones have 160, because the join leaves out
// kEnglishStickerTiles21To30, which accounts for the ten missing rows. The local tables give 110
// rows (30 + 20 + 20 + 20 + 20) and the shared German puzzle and English draw tables the other 40.
// Adding the sticker table to the join would need the size raised to 160. As in the French table,
// Puzzle10 leads to PrPuzzle10 but Puzzle11 to PrPuzzle011.
static_assert(everyRowFilled(kPrSceneLevelSelectRows));

// clang-format on

}  // namespace playtree::navigation
