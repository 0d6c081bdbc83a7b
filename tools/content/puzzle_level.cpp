#include "tools/content/puzzle_level.h"

#include <algorithm>
#include <cmath>

#include "tools/content/decorations.h"
#include "tools/content/picture_names.h"

namespace playtree::content {

namespace {

constexpr double kBoardSize = 7.2;     // the whole picture's larger side, in world units
constexpr double kBoardMargin = 0.22;  // of the backdrop around the board
constexpr double kSideGap = 0.35;      // between the board's half and the tray's half
constexpr double kNumberShare = 0.42;  // a place's number, of the place's smaller side
constexpr double kNumberMax = 0.9;
constexpr double kBadgeShare = 0.3;  // a piece's badge, of the piece's smaller side
constexpr double kBadgeMax = 0.62;
constexpr double kBadgeNumber = 0.6;  // the number's height, of the badge's
constexpr double kTrayFill = 0.8;     // of a tray slot, leaving a gap between pieces
constexpr double kTrayJitter = 0.4;   // of the room a piece has in its slot
constexpr double kBackingGrow = 1.1;  // the card behind a piece reaches past its edges, rim and all

constexpr std::uint8_t kVisible = 32;  // alpha of a pixel that shows

using Cell = PuzzleCell;

bool showsAnything(const AlphaImage& image, int x0, int y0, int w, int h) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x)
      if (image.at(x, y) >= kVisible) return true;
  return false;
}

}  // namespace

// The grid's cells, without those that show nothing (a corner beyond a round face would be a piece
// with nothing on it). Every cell that shows a little of the picture stays, so the assembled
// puzzle is the whole picture, rotor tips and all.
std::vector<PuzzleCell> cutPuzzle(const AlphaImage& image, int columns, int rows, bool fromRight) {
  std::vector<Cell> cells;
  auto edge = [](int size, int i, int parts) { return static_cast<int>(std::lround(double(size) * i / parts)); };
  for (int r = 0; r < rows; ++r)
    for (int k = 0; k < columns; ++k) {
      const int c = fromRight ? columns - 1 - k : k;
      const int x0 = edge(image.width, c, columns), x1 = edge(image.width, c + 1, columns);
      const int y0 = edge(image.height, r, rows), y1 = edge(image.height, r + 1, rows);
      if (!showsAnything(image, x0, y0, x1 - x0, y1 - y0)) continue;
      cells.push_back({static_cast<int>(cells.size()) + 1, x0, y0, x1 - x0, y1 - y0});
    }
  return cells;
}

namespace {

Json pieceSprite(const std::string& file, const Cell& c) {
  return Json{{"path", file}, {"rect", Json::array({c.x, c.y, c.w, c.h})}};
}

}  // namespace

void addCelebration(SceneDoc& scene, const BuildContext& ctx, const std::string& activity, Point at, double size) {
  const PictureAsset& prize = ctx.assets.picture(ctx.recipes.prize, size, size);
  scene.add(ctx.templates.make("prize",
                               {{"position", xyz(at.x, at.y, -2)},
                                {"scale", uniformScale(size * kPixelsPerUnit / prize.width)},
                                {"picture", prize.file}}));
  scene.add(ctx.templates.make("celebration", {{"activity", activity}}));
}

std::pair<Area, Area> playHalves(BoardSide side, const EditionRecipe& edition) {
  if (edition.rightToLeft) side = side == BoardSide::Right ? BoardSide::Left : BoardSide::Right;
  const double mid = kPlayArea.centre().x;
  const Area left{kPlayArea.left, kPlayArea.bottom, mid - kSideGap, kPlayArea.top};
  const Area right{mid + kSideGap, kPlayArea.bottom, kPlayArea.right, kPlayArea.top};
  return side == BoardSide::Right ? std::pair{right, left} : std::pair{left, right};
}

namespace {

// The numbered places, laid out as the whole picture over `board` at `scale`.
void addPlaces(SceneDoc& scene,
               const BuildContext& ctx,
               const EditionRecipe& edition,
               const std::string& file,
               const std::vector<Cell>& cells,
               const Area& board,
               double scale) {
  for (const Cell& c : cells) {
    const double x = board.left + (c.x + c.w / 2.0) * scale / kPixelsPerUnit;
    const double y = board.top - (c.y + c.h / 2.0) * scale / kPixelsPerUnit;
    const double number = std::min(kNumberMax, std::min(c.w, c.h) * scale / kPixelsPerUnit * kNumberShare);
    const std::string n = std::to_string(c.number);
    scene.add(ctx.templates.make("place",
                                 {{"id", "place" + n},
                                  {"name", "Place" + n},
                                  {"position", xyz(x, y)},
                                  {"scale", uniformScale(scale)},
                                  {"sprite", pieceSprite(file, c)},
                                  {"size", xy(c.w / kPixelsPerUnit, c.h / kPixelsPerUnit)},
                                  {"number", c.number},
                                  {"label", edition.number(c.number)},
                                  {"textSize", static_cast<int>(std::lround(number * kPixelsPerUnit / scale))}}));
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
  const SlotGrid grid = slotGrid(static_cast<int>(cells.size()), pieceW, pieceH, tray, kTrayFill);
  const std::vector<Point> homes = scattered(grid, pieceW, pieceH, shuffler, kTrayJitter);
  const PictureAsset& backing = ctx.assets.uiShape("tile");
  // The backing's corners are drawn at this share of their pixels on a 1920x1080 screen, on the board.
  constexpr double kBackingCorner = 0.75;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Cell& c = cells[i];
    const std::string n = std::to_string(c.number);
    const Json home = xyz(homes[i].x, homes[i].y);
    scene.add(ctx.templates.make("home", {{"id", "home" + n}, {"name", "Home " + n}, {"position", home}}));
    const double localW = c.w / kPixelsPerUnit, localH = c.h / kPixelsPerUnit;
    const double badge = std::min(kBadgeShare * std::min(localW, localH), kBadgeMax * kPixelsPerUnit / scale);
    const PictureAsset& circle = ctx.assets.uiShape("circle", badge * scale, badge * scale);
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
         {"backingSize", xy(kBackingGrow * localW, kBackingGrow * localH)},
         {"backingBorder", backing.sliceBorder},
         {"backingPixelsPerUnit", rounded(kSharpPixelsPerUnit * scale / kBackingCorner)},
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

  const double scale = kBoardSize * kPixelsPerUnit / std::max(picture.width, picture.height);
  const double boardW = picture.width * scale / kPixelsPerUnit, boardH = picture.height * scale / kPixelsPerUnit;
  const auto [boardHalf, tray] = playHalves(side, edition);
  const Point centre = boardHalf.centre();
  const Area board{centre.x - boardW / 2, centre.y - boardH / 2, centre.x + boardW / 2, centre.y + boardH / 2};
  addBackdrop(scene, ctx, "Board", "rounded_square", inflated(board, kBoardMargin), Json::array({1, 1, 1, 0.55}));
  addBackdrop(scene, ctx, "Tray", "rounded_square", tray, Json::array({1, 1, 1, 0.22}));
  addPlaces(scene, ctx, edition, picture.file, cells, board, scale);
  addPieces(scene, ctx, edition, picture.file, cells, tray, scale, backingColour);
  // Over the tray, empty once every piece is on the board.
  addCelebration(scene, ctx, "puzzle", tray.centre(), std::min({tray.width(), tray.height(), boardH}) * 0.62);
  addWinName(scene, ctx, edition, recipe.picture, {tray.centre().x, tray.top - 0.85}, tray.width() - 0.6, board);
  scene.add(ctx.templates.make("matching_controller", {{"controller", "DragDropMatchingItem"}}));
}

}  // namespace playtree::content
