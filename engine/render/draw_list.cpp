/*
 * Compares and measures a frame's list of draw commands without drawing. looksLike decides by
 * picture ids and geometry whether two lists match, which holds only if changed pixels get a fresh
 * id from newPictureId, and overdraw sums the visible part of each copy.
 */
#include "engine/render/draw_list.h"

#include <SDL_render.h>

#include <algorithm>
#include <atomic>

namespace playtree {
namespace {

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool sameRect(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// The texture pointer is left out, since the picture id already stands for the pixels.
bool sameLook(const DrawCommand& a, const DrawCommand& b) {
  return a.picture == b.picture && sameRect(a.source, b.source) && sameRect(a.dest, b.dest) && a.flip == b.flip &&
         a.tint == b.tint && a.fill == b.fill;
}

double onScreen(const SDL_FRect& r, int width, int height) {
  float w = std::min(r.x + r.w, static_cast<float>(width)) - std::max(r.x, 0.0f);
  float h = std::min(r.y + r.h, static_cast<float>(height)) - std::max(r.y, 0.0f);
  return w > 0 && h > 0 ? static_cast<double>(w) * h : 0;
}

}  // namespace

// Starts at 1, so 0, the default in DrawCommand, is not handed out.
std::uint64_t newPictureId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

bool DrawCommand::wholeTexture() const {
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  return source.x == 0 && source.y == 0 && source.w == w && source.h == h;
}

bool DrawList::looksLike(const DrawList& other) const {
  // The four-iterator form of std::equal also compares lengths, so an added or dropped command
  // counts as a change.
  return width == other.width && height == other.height && background == other.background &&
         std::equal(commands.begin(), commands.end(), other.commands.begin(), other.commands.end(), sameLook) &&
         std::equal(overlays.begin(),
                    overlays.end(),
                    other.overlays.begin(),
                    other.overlays.end(),
                    [](const OpenOverlay& a, const OpenOverlay& b) {
                      return a.overlay == b.overlay && a.revision == b.revision;
                    });
}

double DrawList::overdraw() const {
  double screen = static_cast<double>(width) * height;
  if (screen <= 0) return 0;
  // Starts at one screen for the clear. On a 100 by 100 screen, a 100 by 100 copy at x = -50 adds
  // 5000 pixels: 15000 / 10000 = 1.5.
  double pixels = screen;
  for (const DrawCommand& c : commands) pixels += onScreen(c.dest, width, height);
  return pixels / screen;
}

}  // namespace playtree
