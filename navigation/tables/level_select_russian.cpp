// Level tiles of the Russian category scenes (class RuSceneLevelSelect): tile name to level scene.
#include "navigation/tables/parts.h"
#include "navigation/tables/shared_level_rows.h"

namespace playtree::navigation {

// One row a line, as the tables are read and checked.
// clang-format off

namespace {

// Menu1 levels
constexpr KeyedRow kMenu1Tiles[] = {
    {"Button01", "Ruski/Menu1/Level/RuLevel01"},
    {"Button02", "Ruski/Menu1/Level/RuLevel02"},
    {"Button03", "Ruski/Menu1/Level/RuLevel03"},
    {"Button04", "Ruski/Menu1/Level/RuLevel04"},
    {"Button05", "Ruski/Menu1/Level/RuLevel05"},
    {"Button06", "Ruski/Menu1/Level/RuLevel06"},
    {"Button07", "Ruski/Menu1/Level/RuLevel07"},
    {"Button08", "Ruski/Menu1/Level/RuLevel08"},
    {"Button09", "Ruski/Menu1/Level/RuLevel09"},
    {"Button10", "Ruski/Menu1/Level/RuLevel10"},
    {"Button11", "Ruski/Menu1/Level/RuLevel11"},
    {"Button12", "Ruski/Menu1/Level/RuLevel12"},
    {"Button13", "Ruski/Menu1/Level/RuLeve13"},
    {"Button14", "Ruski/Menu1/Level/RuLeve14"},
    {"Button15", "Ruski/Menu1/Level/RuLeve15"},
    {"Button16", "Ruski/Menu1/Level/RuLeve16"},
    {"Button17", "Ruski/Menu1/Level/RuLeve17"},
    {"Button18", "Ruski/Menu1/Level/RuLeve18"},
    {"Button19", "Ruski/Menu1/Level/RuLeve19"},
    {"Button20", "Ruski/Menu1/Level/RuLeve20"},
    {"Button21", "Ruski/Menu1/Level/RuLeve21"},
    {"Button22", "Ruski/Menu1/Level/RuLeve22"},
    {"Button23", "Ruski/Menu1/Level/RuLeve23"},
    {"Button24", "Ruski/Menu1/Level/RuLeve24"},
    {"Button25", "Ruski/Menu1/Level/RuLeve25"},
    {"Button26", "Ruski/Menu1/Level/RuLeve26"},
    {"Button27", "Ruski/Menu1/Level/RuLeve27"},
    {"Button28", "Ruski/Menu1/Level/RuLeve28"},
    {"Button29", "Ruski/Menu1/Level/RuLeve29"},
    {"Button30", "Ruski/Menu1/Level/RuLeve30"},
};

// Menu2 levels, button tiles
constexpr KeyedRow kMenu2ButtonTiles[] = {
    {"Button011", "Ruski/Menu2/Level/RuStickers01"},
    {"Button022", "Ruski/Menu2/Level/RuStickers02"},
    {"Button033", "Ruski/Menu2/Level/RuStickers03"},
    {"Button044", "Ruski/Menu2/Level/RuStickers04"},
    {"Button055", "Ruski/Menu2/Level/RuStickers05"},
    {"Button066", "Ruski/Menu2/Level/RuStickers06"},
    {"Button077", "Ruski/Menu2/Level/RuStickers07"},
    {"Button088", "Ruski/Menu2/Level/RuStickers08"},
    {"Button099", "Ruski/Menu2/Level/RuStickers09"},
    {"Button101", "Ruski/Menu2/Level/RuStickers10"},
    {"Button111", "Ruski/Menu2/Level/RuStickers11"},
    {"Button122", "Ruski/Menu2/Level/RuStickers12"},
    {"Button133", "Ruski/Menu2/Level/RuStickers13"},
    {"Button144", "Ruski/Menu2/Level/RuStickers14"},
    {"Button155", "Ruski/Menu2/Level/RuStickers15"},
    {"Button166", "Ruski/Menu2/Level/RuStickers16"},
    {"Button177", "Ruski/Menu2/Level/RuStickers17"},
    {"Button188", "Ruski/Menu2/Level/RuStickers18"},
    {"Button199", "Ruski/Menu2/Level/RuStickers19"},
    {"Button200", "Ruski/Menu2/Level/RuStickers20"},
};

// Menu2 levels, image tiles
constexpr KeyedRow kMenu2ImageTiles[] = {
    {"Image011", "Ruski/Menu2/Level/RuStickers01"},
    {"Image022", "Ruski/Menu2/Level/RuStickers02"},
    {"Image033", "Ruski/Menu2/Level/RuStickers03"},
    {"Image044", "Ruski/Menu2/Level/RuStickers04"},
    {"Image055", "Ruski/Menu2/Level/RuStickers05"},
    {"Image066", "Ruski/Menu2/Level/RuStickers06"},
    {"Image077", "Ruski/Menu2/Level/RuStickers07"},
    {"Image088", "Ruski/Menu2/Level/RuStickers08"},
    {"Image099", "Ruski/Menu2/Level/RuStickers09"},
    {"Image101", "Ruski/Menu2/Level/RuStickers10"},
    {"Image111", "Ruski/Menu2/Level/RuStickers11"},
    {"Image122", "Ruski/Menu2/Level/RuStickers12"},
    {"Image133", "Ruski/Menu2/Level/RuStickers13"},
    {"Image144", "Ruski/Menu2/Level/RuStickers14"},
    {"Image155", "Ruski/Menu2/Level/RuStickers15"},
    {"Image166", "Ruski/Menu2/Level/RuStickers16"},
    {"Image177", "Ruski/Menu2/Level/RuStickers17"},
    {"Image188", "Ruski/Menu2/Level/RuStickers18"},
    {"Image199", "Ruski/Menu2/Level/RuStickers19"},
    {"Image200", "Ruski/Menu2/Level/RuStickers20"},
};

// Menu3 levels
constexpr KeyedRow kMenu3Tiles[] = {
    {"Puzzle01", "Ruski/Menu3/Level/RuPuzzle01"},
    {"Puzzle02", "Ruski/Menu3/Level/RuPuzzle02"},
    {"Puzzle03", "Ruski/Menu3/Level/RuPuzzle03"},
    {"Puzzle04", "Ruski/Menu3/Level/RuPuzzle04"},
    {"Puzzle05", "Ruski/Menu3/Level/RuPuzzle05"},
    {"Puzzle06", "Ruski/Menu3/Level/RuPuzzle06"},
    {"Puzzle07", "Ruski/Menu3/Level/RuPuzzle07"},
    {"Puzzle08", "Ruski/Menu3/Level/RuPuzzle08"},
    {"Puzzle09", "Ruski/Menu3/Level/RuPuzzle09"},
    {"Puzzle10", "Ruski/Menu3/Level/RuPuzzle10"},
    {"Puzzle11", "Ruski/Menu3/Level/RuPuzzle011"},
    {"Puzzle12", "Ruski/Menu3/Level/RuPuzzle012"},
    {"Puzzle13", "Ruski/Menu3/Level/RuPuzzle013"},
    {"Puzzle14", "Ruski/Menu3/Level/RuPuzzle014"},
    {"Puzzle15", "Ruski/Menu3/Level/RuPuzzle015"},
    {"Puzzle16", "Ruski/Menu3/Level/RuPuzzle016"},
    {"Puzzle17", "Ruski/Menu3/Level/RuPuzzle017"},
    {"Puzzle18", "Ruski/Menu3/Level/RuPuzzle018"},
    {"Puzzle19", "Ruski/Menu3/Level/RuPuzzle019"},
    {"Puzzle20", "Ruski/Menu3/Level/RuPuzzle020"},
};

// Menu4 levels
constexpr KeyedRow kMenu4Tiles[] = {
    {"DeDraw01", "Ruski/Menu4/Level/RuDraw1"},
    {"DeDraw02", "Ruski/Menu4/Level/RuDraw2"},
    {"DeDraw03", "Ruski/Menu4/Level/RuDraw3"},
    {"DeDraw04", "Ruski/Menu4/Level/RuDraw4"},
    {"DeDraw05", "Ruski/Menu4/Level/RuDraw5"},
    {"DeDraw06", "Ruski/Menu4/Level/RuDraw6"},
    {"DeDraw07", "Ruski/Menu4/Level/RuDraw7"},
    {"DeDraw08", "Ruski/Menu4/Level/RuDraw8"},
    {"DeDraw09", "Ruski/Menu4/Level/RuDraw9"},
    {"DeDraw10", "Ruski/Menu4/Level/RuDraw10"},
    {"DeDraw11", "Ruski/Menu4/Level/RuDraw11"},
    {"DeDraw12", "Ruski/Menu4/Level/RuDraw12"},
    {"DeDraw13", "Ruski/Menu4/Level/RuDraw13"},
    {"DeDraw14", "Ruski/Menu4/Level/RuDraw14"},
    {"DeDraw15", "Ruski/Menu4/Level/RuDraw15"},
    {"DeDraw16", "Ruski/Menu4/Level/RuDraw16"},
    {"DeDraw17", "Ruski/Menu4/Level/RuDraw17"},
    {"DeDraw18", "Ruski/Menu4/Level/RuDraw18"},
    {"DeDraw19", "Ruski/Menu4/Level/RuDraw19"},
    {"DeDraw20", "Ruski/Menu4/Level/RuDraw20"},
};

}  // namespace

// The rows in the order the tiles are looked up; a wrong count does not compile.
constexpr std::array<KeyedRow, 160> kRuSceneLevelSelectRows =
    join(kMenu1Tiles, kMenu2ButtonTiles, kEnglishStickerTiles21To30, kMenu2ImageTiles, kMenu3Tiles, kGermanPuzzleTiles, kEnglishDrawTiles, kMenu4Tiles);
// The five tables of this file hold 30 + 20 + 20 + 20 + 20 = 110 rows, so the three shared tables
// must bring the other 50 for the 160 written above. A tile added here changes that number, and
// one added to a shared table also changes the Spanish count, because that file joins the same
// three. A Menu2 scene stands in two tables: Button011 and Image011 both open RuStickers01, so a
// renamed scene needs both rows edited. The row check runs while compiling, so a row it rejects
// stops the build instead of surfacing when a tile is used.
static_assert(everyRowFilled(kRuSceneLevelSelectRows));

// clang-format on

}  // namespace playtree::navigation
