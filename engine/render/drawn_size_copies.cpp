/*
 * Rewrites a frame's draw list so that pictures held at a smaller size are copied from textures of
 * that size. For each command, apply() builds a key from the picture, source and rounded size,
 * then finds the copy or has make() build it. It counts its own calls as time, so it expects one
 * call a frame.
 */
#include "engine/render/drawn_size_copies.h"

#include <SDL.h>

#include <cmath>
#include <functional>

#include "engine/render/picture_scaling.h"
#include "engine/render/texture_cache.h"

namespace playtree {
namespace {

constexpr long kKeptUnused = 60;  // applications, about a second of frames

}  // namespace

std::size_t DrawnSizeCopies::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<std::uint64_t>()(k.picture);
  for (int v : {k.x, k.y, k.w, k.h, k.width, k.height}) h = h * 1000003u ^ std::hash<int>()(v);
  return h;
}

DrawnSizeCopies::~DrawnSizeCopies() {
  for (auto& [key, copy] : copies_) SDL_DestroyTexture(copy.texture);
}

void DrawnSizeCopies::apply(DrawList& list) {
  ++applied_;
  for (DrawCommand& c : list.commands) {
    if (c.fill < 1) continue;
    const int width = static_cast<int>(std::lround(c.dest.w)), height = static_cast<int>(std::lround(c.dest.h));
    // Both sides must shrink: a 100 by 50 source drawn 80 by 50 is left alone.
    if (width < 1 || height < 1 || width >= c.source.w || height >= c.source.h) continue;
    const Key key{c.picture, c.source.x, c.source.y, c.source.w, c.source.h, width, height};
    if (!still_.drawn(c.picture, c.source, c.dest.w, c.dest.h)) continue;
    auto found = copies_.find(key);
    // A failed make() is stored too, with a null texture, so it is not retried at every frame
    // while the command keeps being drawn.
    if (found == copies_.end()) found = copies_.emplace(key, make(key)).first;
    Copy& copy = found->second;
    copy.lastUsed = applied_;
    if (!copy.texture) continue;
    c.texture = copy.texture;
    c.picture = copy.picture;
    c.source = {0, 0, width, height};
    c.dest = {std::round(c.dest.x), std::round(c.dest.y), static_cast<float>(width), static_cast<float>(height)};
  }
  still_.endFrame();
  std::erase_if(copies_, [&](auto& entry) {
    // A copy last used at application 100 survives 160 and is released at 161.
    if (applied_ - entry.second.lastUsed <= kKeptUnused) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

DrawnSizeCopies::Copy DrawnSizeCopies::make(const Key& key) {
  Copy copy;
  SDL_Surface* whole = pictures_.copyOfPixels(key.picture);
  if (!whole) return copy;
  const SDL_Rect inside{0, 0, whole->w, whole->h}, source{key.x, key.y, key.w, key.h};
  SDL_Rect part;
  // The source must lie wholly inside the picture, because the view below is plain pointer
  // arithmetic with no bounds check.
  if (SDL_IntersectRect(&inside, &source, &part) && SDL_RectEquals(&part, &source)) {
    // The view borrows the pixels of whole, which therefore has to be freed after it.
    SDL_Surface* view =
        SDL_CreateRGBSurfaceWithFormatFrom(static_cast<Uint8*>(whole->pixels) + key.y * whole->pitch + key.x * 4,
                                           key.w,
                                           key.h,
                                           32,
                                           whole->pitch,
                                           SDL_PIXELFORMAT_RGBA32);
    if (SDL_Surface* small = view ? scaledDown(view, key.width, key.height) : nullptr) {
      copy.texture = SDL_CreateTextureFromSurface(renderer_, small);
      SDL_FreeSurface(small);
    }
    SDL_FreeSurface(view);
  }
  SDL_FreeSurface(whole);
  if (copy.texture) {
    SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(copy.texture, SDL_ScaleModeNearest);
    copy.picture = newPictureId();
  }
  return copy;
}

}  // namespace playtree
