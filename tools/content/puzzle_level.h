// The picture puzzles: a picture cut into a grid of pieces, numbered places laid out as the whole
// picture on one side, and the pieces scattered over resting places on the other.
#pragma once

#include <utility>
#include <vector>

#include "tools/content/alpha_boxes.h"
#include "tools/content/build_context.h"
#include "tools/content/puzzle_cut.h"
#include "tools/content/scene_doc.h"

namespace playtree::content {

enum class BoardSide { Left, Right };

// `backing` tints the card behind each piece, so white parts of a picture still show on it.
void addPuzzle(SceneDoc& scene,
               const BuildContext& ctx,
               const EditionRecipe& edition,
               const PuzzleRecipe& recipe,
               BoardSide side,
               const Json& backing);

// The reward of a finished level, the same in every activity: the prize (popped in and pulsing at
// `at`, where nothing of the finished picture lies) and the Celebration that plays it, with the
// win sound, and fades the objects tagged "FadesAtWin". `activity` names the level's kind in the
// trace: "puzzle", "sticker", "colouring" or "duck".
void addCelebration(SceneDoc& scene, const BuildContext& ctx, const std::string& activity, Point at, double size);

// Where the playing field lies: below the corner controls, across the whole width.
inline constexpr Area kPlayArea{-8.6, -4.78, 8.6, 3.3};

// The play area's two halves: the board's (on `side`, as a left-to-right edition sees it; an
// edition that reads from the right has it on the other side) and the tray's.
std::pair<Area, Area> playHalves(BoardSide side, const EditionRecipe& edition);

}  // namespace playtree::content
