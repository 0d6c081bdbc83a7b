// Level tiles of the English category scenes (class SceneLevelSelect): tile name to level scene.
#include "navigation/tables/parts.h"
#include "navigation/tables/shared_level_rows.h"

namespace playtree::navigation {

// One row a line, as the tables are read and checked.
// clang-format off

namespace {

// Menu1 levels
constexpr KeyedRow kMenu1Tiles[] = {
    {"Button01", "Scenes/Levels/Level01"},
    {"Button02", "Scenes/Levels/Level02"},
    {"Button03", "Scenes/Levels/Level03"},
    {"Button04", "Scenes/Levels/Level04"},
    {"Button05", "Scenes/Levels/Level05"},
    {"Button06", "Scenes/Levels/Level06"},
    {"Button07", "Scenes/Levels/Level07"},
    {"Button08", "Scenes/Levels/Level08"},
    {"Button09", "Scenes/Levels/Level09"},
    {"Button10", "Scenes/Levels/Level10"},
    {"Button11", "Scenes/Levels/Level11"},
    {"Button12", "Scenes/Levels/Level12"},
    {"Button13", "Scenes/Levels/Level13"},
    {"Button14", "Scenes/Levels/Level14"},
    {"Button15", "Scenes/Levels/Level15"},
    {"Button16", "Scenes/Levels/Level16"},
    {"Button17", "Scenes/Levels/Level17"},
    {"Button18", "Scenes/Levels/Level18"},
    {"Button19", "Scenes/Levels/Level19"},
    {"Button20", "Scenes/Levels/Level20"},
    {"Button21", "Scenes/Levels/Level21"},
    {"Button22", "Scenes/Levels/Level22"},
    {"Button23", "Scenes/Levels/Level23"},
    {"Button24", "Scenes/Levels/Level24"},
    {"Button25", "Scenes/Levels/Level25"},
    {"Button26", "Scenes/Levels/Level26"},
    {"Button27", "Scenes/Levels/Level27"},
    {"Button28", "Scenes/Levels/Level28"},
    {"Button29", "Scenes/Levels/Level29"},
    {"Button30", "Scenes/Levels/Level30"},
};

// Menu2 levels, button tiles
constexpr KeyedRow kMenu2ButtonTiles[] = {
    {"Button011", "Stickers 2d/Scenes/Stickers01"},
    {"Button022", "Stickers 2d/Scenes/Stickers02"},
    {"Button033", "Stickers 2d/Scenes/Stickers03"},
    {"Button044", "Stickers 2d/Scenes/Stickers04"},
    {"Button055", "Stickers 2d/Scenes/Stickers05"},
    {"Button066", "Stickers 2d/Scenes/Stickers06"},
    {"Button077", "Stickers 2d/Scenes/Stickers07"},
    {"Button088", "Stickers 2d/Scenes/Stickers08"},
    {"Button099", "Stickers 2d/Scenes/Stickers09"},
    {"Button101", "Stickers 2d/Scenes/Stickers10"},
    {"Button111", "Stickers 2d/Scenes/Stickers11"},
    {"Button122", "Stickers 2d/Scenes/Stickers12"},
    {"Button133", "Stickers 2d/Scenes/Stickers13"},
    {"Button144", "Stickers 2d/Scenes/Stickers14"},
    {"Button155", "Stickers 2d/Scenes/Stickers15"},
    {"Button166", "Stickers 2d/Scenes/Stickers16"},
    {"Button177", "Stickers 2d/Scenes/Stickers17"},
    {"Button188", "Stickers 2d/Scenes/Stickers18"},
    {"Button199", "Stickers 2d/Scenes/Stickers19"},
    {"Button200", "Stickers 2d/Scenes/Stickers20"},
};

// Menu2 levels, image tiles
constexpr KeyedRow kMenu2ImageTiles[] = {
    {"Image011", "Stickers 2d/Scenes/Stickers01"},
    {"Image022", "Stickers 2d/Scenes/Stickers02"},
    {"Image033", "Stickers 2d/Scenes/Stickers03"},
    {"Image044", "Stickers 2d/Scenes/Stickers04"},
    {"Image055", "Stickers 2d/Scenes/Stickers05"},
    {"Image066", "Stickers 2d/Scenes/Stickers06"},
    {"Image077", "Stickers 2d/Scenes/Stickers07"},
    {"Image088", "Stickers 2d/Scenes/Stickers08"},
    {"Image099", "Stickers 2d/Scenes/Stickers09"},
    {"Image101", "Stickers 2d/Scenes/Stickers10"},
    {"Image111", "Stickers 2d/Scenes/Stickers11"},
    {"Image122", "Stickers 2d/Scenes/Stickers12"},
    {"Image133", "Stickers 2d/Scenes/Stickers13"},
    {"Image144", "Stickers 2d/Scenes/Stickers14"},
    {"Image155", "Stickers 2d/Scenes/Stickers15"},
    {"Image166", "Stickers 2d/Scenes/Stickers16"},
    {"Image177", "Stickers 2d/Scenes/Stickers17"},
    {"Image188", "Stickers 2d/Scenes/Stickers18"},
    {"Image199", "Stickers 2d/Scenes/Stickers19"},
    {"Image200", "Stickers 2d/Scenes/Stickers20"},
};

// German Menu4 levels
constexpr KeyedRow kGermanDrawTiles[] = {
    {"DeDraw01", "Paint Book 2d/Scenes/DeDraw/DeDraw1"},
    {"DeDraw02", "Paint Book 2d/Scenes/DeDraw/DeDraw2"},
    {"DeDraw03", "Paint Book 2d/Scenes/DeDraw/DeDraw3"},
    {"DeDraw04", "Paint Book 2d/Scenes/DeDraw/DeDraw4"},
    {"DeDraw05", "Paint Book 2d/Scenes/DeDraw/DeDraw5"},
    {"DeDraw06", "Paint Book 2d/Scenes/DeDraw/DeDraw6"},
    {"DeDraw07", "Paint Book 2d/Scenes/DeDraw/DeDraw7"},
    {"DeDraw08", "Paint Book 2d/Scenes/DeDraw/DeDraw8"},
    {"DeDraw09", "Paint Book 2d/Scenes/DeDraw/DeDraw9"},
    {"DeDraw10", "Paint Book 2d/Scenes/DeDraw/DeDraw10"},
    {"DeDraw11", "Paint Book 2d/Scenes/DeDraw/DeDraw11"},
    {"DeDraw12", "Paint Book 2d/Scenes/DeDraw/DeDraw12"},
    {"DeDraw13", "Paint Book 2d/Scenes/DeDraw/DeDraw13"},
    {"DeDraw14", "Paint Book 2d/Scenes/DeDraw/DeDraw14"},
    {"DeDraw15", "Paint Book 2d/Scenes/DeDraw/DeDraw15"},
    {"DeDraw16", "Paint Book 2d/Scenes/DeDraw/DeDraw16"},
    {"DeDraw17", "Paint Book 2d/Scenes/DeDraw/DeDraw17"},
    {"DeDraw18", "Paint Book 2d/Scenes/DeDraw/DeDraw18"},
    {"DeDraw19", "Paint Book 2d/Scenes/DeDraw/DeDraw19"},
    {"DeDraw20", "Paint Book 2d/Scenes/DeDraw/DeDraw20"},
};

}  // namespace

// The rows in the order the tiles are looked up; a wrong count does not compile.
constexpr std::array<KeyedRow, 160> kSceneLevelSelectRows =
    join(kMenu1Tiles, kMenu2ButtonTiles, kEnglishStickerTiles21To30, kMenu2ImageTiles, kEnglishPuzzleTiles, kGermanPuzzleTiles, kEnglishDrawTiles, kGermanDrawTiles);
// Only 90 rows are spelled out above (30 + 20 + 20 + 20); the four shared lists must bring the
// other 70 to make 160. The Menu3 tiles come from the shared kEnglishPuzzleTiles, where the Arabic
// and Chinese tables have lists of their own. The DeDraw keys also differ: in this table they open
// the German drawing scenes, so DeDraw01 leads to DeDraw1, while in those two tables the same key
// opens that edition's own drawing. Button and image tiles with the same code share a scene:
// Button122 and Image122 both open Stickers12, so a change to one path has to be made in both
// lists.
static_assert(everyRowFilled(kSceneLevelSelectRows));

// clang-format on

}  // namespace playtree::navigation
