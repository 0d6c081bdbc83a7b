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

// Where the playing field lies: below the corner controls, across the whole width.
inline constexpr Area kPlayArea{-8.6, -4.78, 8.6, 3.3};
inline constexpr Area kPortraitPlayArea{-4.8, -7.95, 4.8, 6.5};

// The play area's two halves: the board's (on `side`, as a left-to-right edition sees it; an
// edition that reads from the right has it on the other side) and the tray's. In portrait the
// board is the upper part, as tall as `boardHeight` (a puzzle's picture and its rim; 0 for half
// the field), and the tray the rest below it.
std::pair<Area, Area> playHalves(BoardSide side, const EditionRecipe& edition);
std::pair<Area, Area> playHalves(const BuildContext& ctx,
                                 BoardSide side,
                                 const EditionRecipe& edition,
                                 double boardHeight = 0);

// The waiting places in a tray, mirrored in a portrait tray for an edition that reads from the
// right (in landscape its tray is on the other side instead).
void mirrorInTray(std::vector<Point>& at, const BuildContext& ctx, const EditionRecipe& edition, const Area& tray);

}  // namespace playtree::content
