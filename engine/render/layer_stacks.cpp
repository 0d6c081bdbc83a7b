/*
 * Replaces groups of full-texture copies that land on the same screen rectangle by one copy of a
 * texture with the layers already blended. flatten finds candidates with twins, gathers each stack
 * with stackFrom and gets its texture from flattenedFor, which reuses a cached one or has compose
 * blend the layers on the CPU. The cache lives across calls and keeps what the latest flatten
 * used, so a rewritten list's textures may be gone after the next call.
 */
#include "engine/render/layer_stacks.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/render/texture_cache.h"

namespace playtree {
namespace {

using Frame = std::tuple<long, long, long, long, int, int, int>;  // rounded dest, flip, source size

// Rounding lets layers whose positions differ by less than a pixel match: 9.9 and 10.2 both give
// 10.
Frame frameOf(const DrawCommand& c) {
  return {std::lround(c.dest.x),
          std::lround(c.dest.y),
          std::lround(c.dest.w),
          std::lround(c.dest.h),
          c.flip,
          c.source.w,
          c.source.h};
}

bool overlaps(const SDL_FRect& a, const SDL_FRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Indices of the commands that share their frame with another: the only ones that can stack.
std::vector<bool> twins(const DrawList& list) {
  std::vector<std::size_t> order(list.commands.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Sorting brings equal frames together, so comparing neighbours is enough. Frames F, G, F with F
  // before G sort to indices 0, 2, 1 (or 2, 0, 1) and mark 0 and 2.
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return frameOf(list.commands[a]) < frameOf(list.commands[b]);
  });
  std::vector<bool> twin(order.size(), false);
  for (std::size_t k = 1; k < order.size(); ++k)
    if (frameOf(list.commands[order[k]]) == frameOf(list.commands[order[k - 1]]))
      twin[order[k]] = twin[order[k - 1]] = true;
  return twin;
}

// Straight-alpha "over" of a tinted layer onto the picture so far, pixel by pixel (RGBA32 both).
void drawOver(SDL_Surface* onto, const SDL_Surface* layer, Rgba tint) {
  const float tr = tint.r / 255.0f, tg = tint.g / 255.0f, tb = tint.b / 255.0f, ta = tint.a / 255.0f;
  for (int y = 0; y < onto->h; ++y) {
    auto* out = static_cast<Uint8*>(onto->pixels) + y * onto->pitch;
    const auto* in = static_cast<const Uint8*>(layer->pixels) + y * layer->pitch;
    for (int x = 0; x < onto->w; ++x, out += 4, in += 4) {
      float sa = in[3] / 255.0f * ta;
      // Also avoids dividing by zero in mix when both pixels are transparent.
      if (sa <= 0) continue;
      // keep is the share of the picture below that still shows. A white layer pixel of alpha 128,
      // untinted, over opaque black has sa about 0.502, keep 0.498 and a 1, and mixes to 128.
      float da = out[3] / 255.0f, keep = da * (1 - sa), a = sa + keep;
      auto mix = [&](Uint8 source, float tintChannel, Uint8 under) {
        float v = (source * tintChannel * sa + under * keep) / a;
        return static_cast<Uint8>(std::min(255.0f, v + 0.5f));
      };
      out[0] = mix(in[0], tr, out[0]);
      out[1] = mix(in[1], tg, out[1]);
      out[2] = mix(in[2], tb, out[2]);
      out[3] = static_cast<Uint8>(std::min(255.0f, a * 255.0f + 0.5f));
    }
  }
}

}  // namespace

LayerStacks::~LayerStacks() {
  for (Flattened& f : flattened_) SDL_DestroyTexture(f.texture);
}

void LayerStacks::flatten(DrawList& list) {
  for (Flattened& f : flattened_) f.used = false;
  std::vector<bool> twin = twins(list), inStack(list.commands.size(), false);
  std::vector<DrawCommand> out;
  out.reserve(list.commands.size());
  for (std::size_t i = 0; i < list.commands.size(); ++i) {
    if (inStack[i]) continue;
    const DrawCommand& first = list.commands[i];
    std::vector<std::size_t> members;
    if (twin[i] && first.fill >= 1 && first.wholeTexture()) members = stackFrom(list, i, twin, inStack);
    // A null here means a lone command or a failed compose; the command is then kept as it is, and
    // since no member is marked, the later ones get their own turn.
    const Flattened* flat = members.size() >= 2 ? flattenedFor(list, members) : nullptr;
    if (!flat) {
      out.push_back(first);
      continue;
    }
    for (std::size_t m : members) inStack[m] = true;
    DrawCommand page = first;
    page.texture = flat->texture;
    // A reused cache entry keeps its id from frame to frame, so DrawList::looksLike still finds
    // unchanged frames equal.
    page.picture = flat->picture;
    // The tints are already blended in, so white keeps them from being applied twice.
    page.tint = {255, 255, 255, 255};
    out.push_back(page);
  }
  list.commands = std::move(out);
  std::erase_if(flattened_, [](const Flattened& f) {
    if (!f.used) SDL_DestroyTexture(f.texture);
    return !f.used;
  });
}

std::vector<std::size_t> LayerStacks::stackFrom(const DrawList& list,
                                                std::size_t first,
                                                const std::vector<bool>& twin,
                                                const std::vector<bool>& inStack) const {
  const DrawCommand& base = list.commands[first];
  std::vector<std::size_t> members{first};
  for (std::size_t j = first + 1; j < list.commands.size(); ++j) {
    // A layer of an earlier stack is already drawn with that stack, before this one.
    if (inStack[j]) continue;
    const DrawCommand& c = list.commands[j];
    // A command that overlaps the base but cannot join ends the stack: merging a layer from beyond
    // it would draw that layer under this command. Commands elsewhere on the screen are passed
    // over.
    if (twin[j] && frameOf(c) == frameOf(base) && c.fill >= 1 && c.wholeTexture()) members.push_back(j);
    else if (overlaps(c.dest, base.dest)) break;
  }
  return members;
}

const LayerStacks::Flattened* LayerStacks::flattenedFor(const DrawList& list, const std::vector<std::size_t>& members) {
  std::vector<Layer> layers;
  for (std::size_t m : members) layers.push_back({list.commands[m].picture, list.commands[m].tint});
  for (Flattened& f : flattened_)
    if (f.layers == layers) {
      f.used = true;
      return &f;
    }
  SDL_Texture* texture = compose(list, members);
  if (!texture) return nullptr;
  flattened_.push_back({std::move(layers), texture, newPictureId(), true});
  return &flattened_.back();
}

SDL_Texture* LayerStacks::compose(const DrawList& list, const std::vector<std::size_t>& members) const {
  const SDL_Rect& size = list.commands[members.front()].source;
  SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!page) return nullptr;
  SDL_FillRect(page, nullptr, 0);
  bool complete = true;
  for (std::size_t m : members) {
    const SDL_Surface* layer = pictures_.pixels(list.commands[m].picture);
    // A missing or differently sized layer gives up the whole stack, since a partial page would
    // lose a layer.
    if (!layer || layer->w != size.w || layer->h != size.h) {
      complete = false;
      break;
    }
    drawOver(page, layer, list.commands[m].tint);
  }
  // The texture gets its own copy of the pixels, so the surface is freed either way.
  SDL_Texture* texture = complete ? SDL_CreateTextureFromSurface(renderer_, page) : nullptr;
  SDL_FreeSurface(page);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace playtree
