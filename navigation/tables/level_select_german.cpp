// Level tiles of the German category scenes (class DeSceneLevelSelect): tile name to level scene.
#include "navigation/tables/parts.h"
#include "navigation/tables/shared_level_rows.h"

namespace playtree::navigation {

// One row a line, as the tables are read and checked.
// clang-format off

namespace {

// Menu1 levels
constexpr KeyedRow kMenu1Tiles[] = {
    {"DeButton01", "Scenes/Levels/DeLevels/DeLevel01"},
    {"DeButton02", "Scenes/Levels/DeLevels/DeLevel02"},
    {"DeButton03", "Scenes/Levels/DeLevels/DeLevel03"},
    {"DeButton04", "Scenes/Levels/DeLevels/DeLevel04"},
    {"DeButton05", "Scenes/Levels/DeLevels/DeLevel05"},
    {"DeButton06", "Scenes/Levels/DeLevels/DeLevel06"},
    {"DeButton07", "Scenes/Levels/DeLevels/DeLevel07"},
    {"DeButton08", "Scenes/Levels/DeLevels/DeLevel08"},
    {"DeButton09", "Scenes/Levels/DeLevels/DeLevel09"},
    {"DeButton10", "Scenes/Levels/DeLevels/DeLevel10"},
    {"DeButton11", "Scenes/Levels/DeLevels/DeLevel11"},
    {"DeButton12", "Scenes/Levels/DeLevels/DeLevel12"},
    {"DeButton13", "Scenes/Levels/DeLevels/DeLevel13"},
    {"DeButton14", "Scenes/Levels/DeLevels/DeLevel14"},
    {"DeButton15", "Scenes/Levels/DeLevels/DeLevel15"},
    {"DeButton16", "Scenes/Levels/DeLevels/DeLevel16"},
    {"DeButton17", "Scenes/Levels/DeLevels/DeLevel17"},
    {"DeButton18", "Scenes/Levels/DeLevels/DeLevel18"},
    {"DeButton19", "Scenes/Levels/DeLevels/DeLevel19"},
    {"DeButton20", "Scenes/Levels/DeLevels/DeLevel20"},
    {"DeButton21", "Scenes/Levels/DeLevels/DeLevel21"},
    {"DeButton22", "Scenes/Levels/DeLevels/DeLevel22"},
    {"DeButton23", "Scenes/Levels/DeLevels/DeLevel23"},
    {"DeButton24", "Scenes/Levels/DeLevels/DeLevel24"},
    {"DeButton25", "Scenes/Levels/DeLevels/DeLevel25"},
    {"DeButton26", "Scenes/Levels/DeLevels/DeLevel26"},
    {"DeButton27", "Scenes/Levels/DeLevels/DeLevel27"},
    {"DeButton28", "Scenes/Levels/DeLevels/DeLevel28"},
    {"DeButton29", "Scenes/Levels/DeLevels/DeLevel29"},
    {"DeButton30", "Scenes/Levels/DeLevels/DeLevel30"},
};

// Menu2 levels, button tiles
constexpr KeyedRow kMenu2ButtonTiles[] = {
    {"DeButton011", "Stickers 2d/Scenes/DeStikerc/DeStickers01"},
    {"DeButton022", "Stickers 2d/Scenes/DeStikerc/DeStickers02"},
    {"DeButton033", "Stickers 2d/Scenes/DeStikerc/DeStickers03"},
    {"DeButton044", "Stickers 2d/Scenes/DeStikerc/DeStickers04"},
    {"DeButton055", "Stickers 2d/Scenes/DeStikerc/DeStickers05"},
    {"DeButton066", "Stickers 2d/Scenes/DeStikerc/DeStickers06"},
    {"DeButton077", "Stickers 2d/Scenes/DeStikerc/DeStickers07"},
    {"DeButton088", "Stickers 2d/Scenes/DeStikerc/DeStickers08"},
    {"DeButton099", "Stickers 2d/Scenes/DeStikerc/DeStickers09"},
    {"DeButton101", "Stickers 2d/Scenes/DeStikerc/DeStickers10"},
    {"DeButton111", "Stickers 2d/Scenes/DeStikerc/DeStickers11"},
    {"DeButton122", "Stickers 2d/Scenes/DeStikerc/DeStickers12"},
    {"DeButton133", "Stickers 2d/Scenes/DeStikerc/DeStickers13"},
    {"DeButton144", "Stickers 2d/Scenes/DeStikerc/DeStickers14"},
    {"DeButton155", "Stickers 2d/Scenes/DeStikerc/DeStickers15"},
    {"DeButton166", "Stickers 2d/Scenes/DeStikerc/DeStickers16"},
    {"DeButton177", "Stickers 2d/Scenes/DeStikerc/DeStickers17"},
    {"DeButton188", "Stickers 2d/Scenes/DeStikerc/DeStickers18"},
    {"DeButton199", "Stickers 2d/Scenes/DeStikerc/DeStickers19"},
    {"DeButton200", "Stickers 2d/Scenes/DeStikerc/DeStickers20"},
};

// Menu2 levels, image tiles
constexpr KeyedRow kMenu2ImageTiles[] = {
    {"DeImage011", "Stickers 2d/Scenes/DeStikerc/DeStickers01"},
    {"DeImage022", "Stickers 2d/Scenes/DeStikerc/DeStickers02"},
    {"DeImage033", "Stickers 2d/Scenes/DeStikerc/DeStickers03"},
    {"DeImage044", "Stickers 2d/Scenes/DeStikerc/DeStickers04"},
    {"DeImage055", "Stickers 2d/Scenes/DeStikerc/DeStickers05"},
    {"DeImage066", "Stickers 2d/Scenes/DeStikerc/DeStickers06"},
    {"DeImage077", "Stickers 2d/Scenes/DeStikerc/DeStickers07"},
    {"DeImage088", "Stickers 2d/Scenes/DeStikerc/DeStickers08"},
    {"DeImage099", "Stickers 2d/Scenes/DeStikerc/DeStickers09"},
    {"DeImage101", "Stickers 2d/Scenes/DeStikerc/DeStickers10"},
    {"DeImage111", "Stickers 2d/Scenes/DeStikerc/DeStickers11"},
    {"DeImage122", "Stickers 2d/Scenes/DeStikerc/DeStickers12"},
    {"DeImage133", "Stickers 2d/Scenes/DeStikerc/DeStickers13"},
    {"DeImage144", "Stickers 2d/Scenes/DeStikerc/DeStickers14"},
    {"DeImage155", "Stickers 2d/Scenes/DeStikerc/DeStickers15"},
    {"DeImage166", "Stickers 2d/Scenes/DeStikerc/DeStickers16"},
    {"DeImage177", "Stickers 2d/Scenes/DeStikerc/DeStickers17"},
    {"DeImage188", "Stickers 2d/Scenes/DeStikerc/DeStickers18"},
    {"DeImage199", "Stickers 2d/Scenes/DeStikerc/DeStickers19"},
    {"DeImage200", "Stickers 2d/Scenes/DeStikerc/DeStickers20"},
};

}  // namespace

// The rows in the order the tiles are looked up; a wrong count does not compile.
constexpr std::array<KeyedRow, 120> kDeSceneLevelSelectRows =
    join(kMenu1Tiles, kMenu2ButtonTiles, kMenu2ImageTiles, kEnglishStickerTiles21To30, kEnglishPuzzleTiles, kEnglishDrawTiles);
// Runs at compile time on the joined table, so the shared English rows are checked along with the
// local ones. This file supplies 70 of the 120 rows (30 + 20 + 20), and the sticker, puzzle and
// draw tables shared with other languages bring the other 50; a change in the length of one of
// those breaks the count here as well. The local keys all start with De, unlike the plain Button
// and Image keys of the other languages. A button and an image tile with the same digits open the
// same scene: DeButton101 and DeImage101 both lead to DeStickers10, so a changed path has to be
// edited in both tables.
static_assert(everyRowFilled(kDeSceneLevelSelectRows));

// clang-format on

}  // namespace playtree::navigation
