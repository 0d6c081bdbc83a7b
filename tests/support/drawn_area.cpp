/*
 * Finds the screen rectangle a sprite covers by taking the centre and signed size that placeSprite
 * gives and turning them into edges. The overload without a size first works one out, from the
 * sprite's own rectangle or else from its picture file, then hands over to the sized one. A step
 * that finds nothing ends the call with nullopt.
 */
#include "tests/support/drawn_area.h"

#include <array>
#include <cmath>
#include <fstream>

#include "engine/components/sprite_renderer.h"
#include "engine/objects/object.h"
#include "engine/render/sprite_placement.h"
#include "engine/runtime/engine.h"

namespace playtree::testing {

std::optional<DrawnArea> drawnArea(const Engine& engine, const Object& object, int w, int h) {
  const SpriteRenderer* sprite = object.get<SpriteRenderer>();
  if (!sprite) return std::nullopt;
  const auto placed = placeSprite(engine, object, *sprite, w, h);
  if (!placed) return std::nullopt;
  // Mirrored sizes can be negative, and left must stay below right: centre 100 with width -40
  // still gives 80 to 120.
  const float halfW = std::abs(placed->w) / 2, halfH = std::abs(placed->h) / 2;
  return DrawnArea{placed->x - halfW, placed->y - halfH, placed->x + halfW, placed->y + halfH};
}

namespace {

// A PNG's width and height from its header chunk, which every PNG starts with.
std::optional<std::array<int, 2>> pngSize(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24];
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
  // PNG numbers are big-endian, so bytes 0, 0, 1, 44 make 300.
  auto word = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
  return std::array<int, 2>{word(16), word(20)};
}

}  // namespace

std::optional<DrawnArea> drawnArea(const Engine& engine, const Object& object) {
  const SpriteRenderer* sprite = object.get<SpriteRenderer>();
  if (!sprite) return std::nullopt;
  if (sprite->sprite.rect) return drawnArea(engine, object, sprite->sprite.rect->w, sprite->sprite.rect->h);
  const auto size = pngSize(engine.assetFile(sprite->sprite.path));
  if (!size) return std::nullopt;
  return drawnArea(engine, object, (*size)[0], (*size)[1]);
}

}  // namespace playtree::testing
