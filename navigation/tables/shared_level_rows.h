// Level-select rows that several editions' tables share: tiles that lead into English or German
// levels, written once here and joined into each table (level_select_<edition>.cpp).
#pragma once

#include "navigation/route_tables.h"

namespace playtree::navigation {

// clang-format off
// English Menu2 levels 21 to 30
inline constexpr KeyedRow kEnglishStickerTiles21To30[] = {
    {"Button211", "Stickers 2d/Scenes/Stickers21"},
    {"Button222", "Stickers 2d/Scenes/Stickers22"},
    {"Button233", "Stickers 2d/Scenes/Stickers23"},
    {"Button244", "Stickers 2d/Scenes/Stickers24"},
    {"Button255", "Stickers 2d/Scenes/Stickers25"},
    {"Button266", "Stickers 2d/Scenes/Stickers26"},
    {"Button277", "Stickers 2d/Scenes/Stickers27"},
    {"Button288", "Stickers 2d/Scenes/Stickers28"},
    {"Button299", "Stickers 2d/Scenes/Stickers29"},
    {"Button300", "Stickers 2d/Scenes/Stickers30"},
};

// German Menu3 levels
inline constexpr KeyedRow kGermanPuzzleTiles[] = {
    {"DePuzzle01", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle01"},
    {"DePuzzle02", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle02"},
    {"DePuzzle03", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle03"},
    {"DePuzzle04", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle04"},
    {"DePuzzle05", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle05"},
    {"DePuzzle06", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle06"},
    {"DePuzzle07", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle07"},
    {"DePuzzle08", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle08"},
    {"DePuzzle09", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle09"},
    {"DePuzzle10", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle10"},
    {"DePuzzle11", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle011"},
    {"DePuzzle12", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle012"},
    {"DePuzzle13", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle013"},
    {"DePuzzle14", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle014"},
    {"DePuzzle15", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle015"},
    {"DePuzzle16", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle016"},
    {"DePuzzle17", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle017"},
    {"DePuzzle18", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle018"},
    {"DePuzzle19", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle019"},
    {"DePuzzle20", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle020"},
};

// English Menu4 levels
inline constexpr KeyedRow kEnglishDrawTiles[] = {
    {"Draw01", "Paint Book 2d/Scenes/Draw1"},
    {"Draw02", "Paint Book 2d/Scenes/Draw2"},
    {"Draw03", "Paint Book 2d/Scenes/Draw3"},
    {"Draw04", "Paint Book 2d/Scenes/Draw4"},
    {"Draw05", "Paint Book 2d/Scenes/Draw5"},
    {"Draw06", "Paint Book 2d/Scenes/Draw6"},
    {"Draw07", "Paint Book 2d/Scenes/Draw7"},
    {"Draw08", "Paint Book 2d/Scenes/Draw8"},
    {"Draw09", "Paint Book 2d/Scenes/Draw9"},
    {"Draw10", "Paint Book 2d/Scenes/Draw10"},
    {"Draw11", "Paint Book 2d/Scenes/Draw11"},
    {"Draw12", "Paint Book 2d/Scenes/Draw12"},
    {"Draw13", "Paint Book 2d/Scenes/Draw13"},
    {"Draw14", "Paint Book 2d/Scenes/Draw14"},
    {"Draw15", "Paint Book 2d/Scenes/Draw15"},
    {"Draw16", "Paint Book 2d/Scenes/Draw16"},
    {"Draw17", "Paint Book 2d/Scenes/Draw17"},
    {"Draw18", "Paint Book 2d/Scenes/Draw18"},
    {"Draw19", "Paint Book 2d/Scenes/Draw19"},
    {"Draw20", "Paint Book 2d/Scenes/Draw20"},
};

// English Menu3 levels
inline constexpr KeyedRow kEnglishPuzzleTiles[] = {
    {"Puzzle01", "Stickers 2d/Scenes/Menu3/Puzzle01"},
    {"Puzzle02", "Stickers 2d/Scenes/Menu3/Puzzle02"},
    {"Puzzle03", "Stickers 2d/Scenes/Menu3/Puzzle03"},
    {"Puzzle04", "Stickers 2d/Scenes/Menu3/Puzzle04"},
    {"Puzzle05", "Stickers 2d/Scenes/Menu3/Puzzle05"},
    {"Puzzle06", "Stickers 2d/Scenes/Menu3/Puzzle06"},
    {"Puzzle07", "Stickers 2d/Scenes/Menu3/Puzzle07"},
    {"Puzzle08", "Stickers 2d/Scenes/Menu3/Puzzle08"},
    {"Puzzle09", "Stickers 2d/Scenes/Menu3/Puzzle09"},
    {"Puzzle10", "Stickers 2d/Scenes/Menu3/Puzzle10"},
    {"Puzzle11", "Stickers 2d/Scenes/Menu3/Puzzle011"},
    {"Puzzle12", "Stickers 2d/Scenes/Menu3/Puzzle012"},
    {"Puzzle13", "Stickers 2d/Scenes/Menu3/Puzzle013"},
    {"Puzzle14", "Stickers 2d/Scenes/Menu3/Puzzle014"},
    {"Puzzle15", "Stickers 2d/Scenes/Menu3/Puzzle015"},
    {"Puzzle16", "Stickers 2d/Scenes/Menu3/Puzzle016"},
    {"Puzzle17", "Stickers 2d/Scenes/Menu3/Puzzle017"},
    {"Puzzle18", "Stickers 2d/Scenes/Menu3/Puzzle018"},
    {"Puzzle19", "Stickers 2d/Scenes/Menu3/Puzzle019"},
    {"Puzzle20", "Stickers 2d/Scenes/Menu3/Puzzle020"},
};

// clang-format on

}  // namespace playtree::navigation
