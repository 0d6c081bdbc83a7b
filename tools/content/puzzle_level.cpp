#include "tools/content/puzzle_level.h"

#include <algorithm>
#include <cmath>

#include "tools/content/decorations.h"
#include "tools/content/picture_names.h"
#include "tools/content/reward.h"

namespace playtree::content {

namespace {

constexpr double kBoardSize = 7.2;     // the whole picture's larger side, in world units
constexpr double kBoardMargin = 0.22;  // of the backdrop around the board
constexpr double kSideGap = 0.35;      // between the board's half and the tray's half
constexpr double kBadgeShare = 0.3;    // a piece's badge, of the piece's smaller side
constexpr double kBadgeMax = 0.62;
constexpr double kBadgeNumber = 0.6;        // the number's height, of the badge's
constexpr double kTrayFill = 0.8;           // of a tray slot, leaving a gap between pieces
constexpr double kPortraitTrayFill = 0.95;  // the portrait tray is lower: its pieces lie closer
constexpr double kTrayJitter = 0.4;         // of the room a piece has in its slot
// The tile behind a piece, in its pixels: the white card inside its rim starts 12 in from the left,
// top and right and 16 up from the bottom, with corners of radius 32. The picture's square corners
// stay inside the card's rounded ones with this much room past its edges.
constexpr double kCardInset = 12, kCardBottomInset = 16, kCardRadius = 32;
constexpr double kCardRoom = kCardRadius * (1 - 0.70710678) + 2;

using Cell = PuzzleCell;

// A number badge's side in a piece's units: a share of the piece, but never so small (in world
// units) that its number cannot be read, nor so large that it hides the piece.
double badgeSide(double localW, double localH, double scale) {
  constexpr double kBadgeLeast = 0.32;
  return std::clamp(kBadgeShare * std::min(localW, localH), kBadgeLeast / scale, kBadgeMax * kPixelsPerUnit / scale);
}

}  // namespace

namespace {

Json pieceSprite(const std::string& file, const Cell& c) {
  return Json{{"path", file}, {"rect", Json::array({c.x, c.y, c.w, c.h})}};
}

}  // namespace

std::pair<Area, Area> playHalves(BoardSide side, const EditionRecipe& edition) {
  if (edition.rightToLeft) side = side == BoardSide::Right ? BoardSide::Left : BoardSide::Right;
  const double mid = kPlayArea.centre().x;
  const Area left{kPlayArea.left, kPlayArea.bottom, mid - kSideGap, kPlayArea.top};
  const Area right{mid + kSideGap, kPlayArea.bottom, kPlayArea.right, kPlayArea.top};
  return side == BoardSide::Right ? std::pair{right, left} : std::pair{left, right};
}

std::pair<Area, Area> playHalves(const BuildContext& ctx,
                                 BoardSide side,
                                 const EditionRecipe& edition,
                                 double boardHeight) {
  if (!ctx.portrait) return playHalves(side, edition);
  const Area& field = kPortraitPlayArea;
  const double split = field.top - (boardHeight > 0 ? boardHeight : field.height() / 2 - kSideGap);
  return {{field.left, split, field.right, field.top}, {field.left, field.bottom, field.right, split - kSideGap}};
}

void mirrorInTray(std::vector<Point>& at, const BuildContext& ctx, const EditionRecipe& edition, const Area& tray) {
  if (!ctx.portrait || !edition.rightToLeft) return;
  for (Point& p : at) p.x = 2 * tray.centre().x - p.x;
}

namespace {

// The numbered places, laid out as the whole picture over `board` at `scale`, each with its number
// in a small badge in its reading corner (clear of the picture's middle, where its features are),
// over the faint whole picture as a guide.
void addPlaces(SceneDoc& scene,
               const BuildContext& ctx,
               const EditionRecipe& edition,
               const std::string& file,
               const std::vector<Cell>& cells,
               const Area& board,
               double scale) {
  const Point centre = board.centre();
  scene.add(ctx.templates.make(
      "guide", {{"position", xyz(centre.x, centre.y)}, {"scale", uniformScale(scale)}, {"picture", file}}));
  for (const Cell& c : cells) {
    const double x = board.left + (c.x + c.w / 2.0) * scale / kPixelsPerUnit;
    const double y = board.top - (c.y + c.h / 2.0) * scale / kPixelsPerUnit;
    const double localW = c.w / kPixelsPerUnit, localH = c.h / kPixelsPerUnit;
    const double badge = badgeSide(localW, localH, scale);
    const PictureAsset& circle = ctx.assets.uiShape("circle", badge * scale, badge * scale);
    const std::string n = std::to_string(c.number);
    scene.add(ctx.templates.make(
        "place",
        {{"id", "place" + n},
         {"name", "Place" + n},
         {"position", xyz(x, y)},
         {"scale", uniformScale(scale)},
         {"size", xy(localW, localH)},
         {"number", c.number},
         {"label", edition.number(c.number)},
         {"badgePosition", xyz(edition.along(-localW / 2 + badge * 0.62), localH / 2 - badge * 0.62)},
         {"badgeScale", uniformScale(badge * kPixelsPerUnit / circle.width)},
         {"badgeSprite", circle.file},
         {"numberSize", static_cast<int>(std::lround(badge * kBadgeNumber * kPixelsPerUnit))}}));
  }
}

// The pieces on their resting places in the tray, shrunk to fit it; a snap gives them the
// places' scale.
void addPieces(SceneDoc& scene,
               const BuildContext& ctx,
               const EditionRecipe& edition,
               const std::string& file,
               const std::vector<Cell>& cells,
               const Area& tray,
               double scale,
               const Json& backingColour) {
  double pieceW = 0, pieceH = 0;
  for (const Cell& c : cells) {
    pieceW = std::max(pieceW, c.w * scale / kPixelsPerUnit);
    pieceH = std::max(pieceH, c.h * scale / kPixelsPerUnit);
  }
  Shuffler shuffler(scene.path());
  const SlotGrid grid =
      slotGrid(static_cast<int>(cells.size()), pieceW, pieceH, tray, ctx.portrait ? kPortraitTrayFill : kTrayFill);
  std::vector<Point> homes = scattered(grid, pieceW, pieceH, shuffler, kTrayJitter);
  mirrorInTray(homes, ctx, edition, tray);
  const PictureAsset& backing = ctx.assets.uiShape("tile");
  // The backing's corners are drawn at this share of their pixels on a 1920x1080 screen, on the board.
  constexpr double kBackingCorner = 0.75;
  const double backingPixelsPerUnit = rounded(kSharpPixelsPerUnit * scale / kBackingCorner);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Cell& c = cells[i];
    const std::string n = std::to_string(c.number);
    const Json home = xyz(homes[i].x, homes[i].y);
    scene.add(ctx.templates.make("home", {{"id", "home" + n}, {"name", "Home " + n}, {"position", home}}));
    const double localW = c.w / kPixelsPerUnit, localH = c.h / kPixelsPerUnit;
    const double badge = badgeSide(localW, localH, scale);
    // Chosen for the size it is first seen at, in the tray.
    const PictureAsset& circle = ctx.assets.uiShape("circle", badge * scale * grid.fit, badge * scale * grid.fit);
    const double cardRoom = (kCardInset + kCardRoom) / backingPixelsPerUnit;
    const double cardLift = (kCardBottomInset - kCardInset) / 2 / backingPixelsPerUnit;
    scene.add(ctx.templates.make(
        "piece",
        {{"id", "piece" + n},
         {"name", "Piece" + n},
         {"position", home},
         {"scale", uniformScale(scale * grid.fit)},
         {"sprite", pieceSprite(file, c)},
         {"size", xy(localW, localH)},
         {"number", c.number},
         {"home", "home" + n},
         {"label", edition.number(c.number)},
         {"badgePosition",
          xyz(edition.along(-localW / 2 + badge * 0.62), localH / 2 - badge * 0.62)},  // the reading corner
         {"badgeScale", uniformScale(badge * kPixelsPerUnit / circle.width)},
         {"badgeSprite", circle.file},
         {"numberSize", static_cast<int>(std::lround(badge * kBadgeNumber * kPixelsPerUnit))},
         {"backingSize", xy(localW + 2 * cardRoom, localH + 2 * cardRoom + 2 * cardLift)},
         {"backingPosition", xyz(0, -cardLift, 0.01)},
         {"backingBorder", backing.sliceBorder},
         {"backingPixelsPerUnit", backingPixelsPerUnit},
         {"backingColour", backingColour}}));
  }
}

}  // namespace

void addPuzzle(SceneDoc& scene,
               const BuildContext& ctx,
               const EditionRecipe& edition,
               const PuzzleRecipe& recipe,
               BoardSide side,
               const Json& backingColour) {
  const PictureAsset& picture = ctx.assets.picture(recipe.picture);
  const auto alpha = ctx.puzzleAlpha.find(recipe.picture);
  if (alpha == ctx.puzzleAlpha.end()) throw ContentError("the picture \"" + recipe.picture + "\" was not read");
  if (alpha->second.width != picture.width || alpha->second.height != picture.height)
    throw ContentError(picture.file + ": its size differs from the manifest's");
  const std::vector<Cell> cells = cutPuzzle(alpha->second, recipe.columns, recipe.rows, edition.rightToLeft);
  if (cells.size() < 2) throw ContentError(picture.file + ": fewer than two pieces of it show anything");

  // Rounded as the scene file writes it, so the places lie where pieces drawn at that scale meet.
  const double scale = rounded(kBoardSize * kPixelsPerUnit / std::max(picture.width, picture.height));
  const double boardW = picture.width * scale / kPixelsPerUnit, boardH = picture.height * scale / kPixelsPerUnit;
  const auto [boardHalf, tray] = playHalves(ctx, side, edition, boardH + 2 * kBoardMargin);
  const Point centre = boardHalf.centre();
  const Area board{centre.x - boardW / 2, centre.y - boardH / 2, centre.x + boardW / 2, centre.y + boardH / 2};
  addBackdrop(scene, ctx, "Board", "rounded_square", inflated(board, kBoardMargin), Json::array({1, 1, 1, 0.55}));
  addBackdrop(scene, ctx, "Tray", "rounded_square", tray, Json::array({1, 1, 1, 0.22}));
  addPlaces(scene, ctx, edition, picture.file, cells, board, scale);
  addPieces(scene, ctx, edition, picture.file, cells, tray, scale, backingColour);
  // Over the tray, empty once every piece is on the board.
  addCelebration(scene,
                 ctx,
                 "puzzle",
                 tray.centre(),
                 std::min({tray.width(), tray.height(), boardH}) * 0.62,
                 board,
                 sideOf(playHalves(side, edition).second.centre().x));
  // The name over the tray, as wide as the board may be in either shape of screen.
  addWinName(scene, ctx, edition, recipe.picture, {tray.centre().x, tray.top - 0.85}, kBoardSize - 0.6, board);
  scene.add(ctx.templates.make("matching_controller", {{"controller", "DragDropMatchingItem"}}));
}

}  // namespace playtree::content
