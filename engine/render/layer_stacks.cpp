#include "engine/render/layer_stacks.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <tuple>

#include "engine/render/texture_cache.h"

namespace playtree {
namespace {

using Frame = std::tuple<long, long, long, long, int, int, int>;  // rounded dest, flip, source size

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
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return frameOf(list.commands[a]) < frameOf(list.commands[b]);
  });
  std::vector<bool> twin(order.size(), false);
  for (std::size_t k = 1; k < order.size(); ++k)
    if (frameOf(list.commands[order[k]]) == frameOf(list.commands[order[k - 1]]))
      twin[order[k]] = twin[order[k - 1]] = true;
  return twin;
}

// Straight-alpha "over" of one tinted layer pixel onto the pixel so far (RGBA32 both).
inline void over(Uint8* out, const Uint8* in, Rgba tint) {
  if (in[3] == 0 || tint.a == 0) return;
  // Nothing under it, or nothing of it clear (most pixels of a page): the tinted pixel itself.
  if (out[3] == 0 || (in[3] == 255 && tint.a == 255)) {
    auto times = [](unsigned a, unsigned b) { return static_cast<Uint8>((a * b + 127) / 255); };
    out[0] = times(in[0], tint.r);
    out[1] = times(in[1], tint.g);
    out[2] = times(in[2], tint.b);
    out[3] = times(in[3], tint.a);
    return;
  }
  float sa = in[3] / 255.0f * (tint.a / 255.0f);
  float da = out[3] / 255.0f, keep = da * (1 - sa), a = sa + keep;
  auto mix = [&](Uint8 source, Uint8 tintChannel, Uint8 under) {
    float v = (source * (tintChannel / 255.0f) * sa + under * keep) / a;
    return static_cast<Uint8>(std::min(255.0f, v + 0.5f));
  };
  out[0] = mix(in[0], tint.r, out[0]);
  out[1] = mix(in[1], tint.g, out[1]);
  out[2] = mix(in[2], tint.b, out[2]);
  out[3] = static_cast<Uint8>(std::min(255.0f, a * 255.0f + 0.5f));
}

// A tinted layer drawn over the picture so far within the box, row by row.
void drawOver(SDL_Surface* onto, const SDL_Surface* layer, Rgba tint, const SDL_Rect& box) {
  for (int y = box.y; y < box.y + box.h; ++y) {
    auto* out = static_cast<Uint8*>(onto->pixels) + y * onto->pitch + box.x * 4;
    const auto* in = static_cast<const Uint8*>(layer->pixels) + y * layer->pitch + box.x * 4;
    for (int x = 0; x < box.w; ++x, out += 4, in += 4) over(out, in, tint);
  }
}

// The smallest box holding every pixel of the picture that is not wholly clear.
SDL_Rect boxAroundVisible(const SDL_Surface* s) {
  int left = s->w, right = -1, top = s->h, bottom = -1;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x)
      if (row[x * 4 + 3] != 0) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  }
  return right < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

// A bit a layer (eight at most), by pixel: which layers are not wholly clear there.
std::vector<std::uint8_t> coverageOf(const std::vector<const SDL_Surface*>& layers) {
  const int w = layers.front()->w, h = layers.front()->h;
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(w) * h, 0);
  for (std::size_t i = 0; i < layers.size(); ++i)
    for (int y = 0; y < h; ++y) {
      const auto* in = static_cast<const Uint8*>(layers[i]->pixels) + y * layers[i]->pitch + 3;
      std::uint8_t* out = coverage.data() + static_cast<std::size_t>(y) * w;
      for (int x = 0; x < w; ++x)
        if (in[x * 4] != 0) out[x] |= static_cast<std::uint8_t>(1u << i);
    }
  return coverage;
}

// The box grown to hold another (an empty one holds nothing).
void widen(SDL_Rect& box, const SDL_Rect& more) {
  if (SDL_RectEmpty(&box)) box = more;
  else if (!SDL_RectEmpty(&more)) SDL_UnionRect(&box, &more, &box);
}

// The copy of only the box of its source, to the same place on the screen, flips kept.
DrawCommand croppedTo(DrawCommand c, const SDL_Rect& box) {
  const float sx = c.dest.w / static_cast<float>(c.source.w), sy = c.dest.h / static_cast<float>(c.source.h);
  const int left = (c.flip & SDL_FLIP_HORIZONTAL) ? c.source.w - box.x - box.w : box.x;
  const int top = (c.flip & SDL_FLIP_VERTICAL) ? c.source.h - box.y - box.h : box.y;
  c.dest = {c.dest.x + left * sx, c.dest.y + top * sy, box.w * sx, box.h * sy};
  c.source = {c.source.x + box.x, c.source.y + box.y, box.w, box.h};
  return c;
}

}  // namespace

LayerStacks::~LayerStacks() {
  for (Flattened& f : flattened_) {
    SDL_DestroyTexture(f.texture);
    SDL_FreeSurface(f.page);
  }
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
    const Flattened* flat = members.size() >= 2 ? flattenedFor(list, members) : nullptr;
    if (!flat) {
      out.push_back(first);
      continue;
    }
    for (std::size_t m : members) inStack[m] = true;
    DrawCommand page = first;
    page.texture = flat->texture;
    page.picture = flat->picture;
    page.tint = {255, 255, 255, 255};
    out.push_back(croppedTo(page, flat->shown));
  }
  list.commands = std::move(out);
  std::erase_if(flattened_, [](const Flattened& f) {
    if (f.used) return false;
    SDL_DestroyTexture(f.texture);
    SDL_FreeSurface(f.page);
    return true;
  });
  if (flattened_.empty()) visibleBoxes_.clear();  // the pictures of a scene gone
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
  if (Flattened* earlier = retintable(layers))
    if (recompose(*earlier, layers, list, members)) return earlier;
  const SDL_Rect& size = list.commands[members.front()].source;
  SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!page) return nullptr;
  SDL_Texture* texture = composeInto(page, {0, 0, size.w, size.h}, list, members)
                             ? SDL_CreateTextureFromSurface(renderer_, page)
                             : nullptr;
  if (!texture) {
    SDL_FreeSurface(page);
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  flattened_.push_back({std::move(layers), texture, page, newPictureId(), true, shownBox(list, members, size), {}});
  return &flattened_.back();
}

// A flattening of the same pictures, not drawn yet this frame, whose tints differ: the same page
// with a part coloured anew.
LayerStacks::Flattened* LayerStacks::retintable(const std::vector<Layer>& layers) {
  for (Flattened& f : flattened_) {
    if (f.used || f.layers.size() != layers.size()) continue;
    bool samePictures = true;
    for (std::size_t i = 0; i < layers.size() && samePictures; ++i)
      samePictures = f.layers[i].picture == layers[i].picture;
    if (samePictures) return &f;
  }
  return nullptr;
}

// Redraws the box around every retinted layer's visible pixels, from all layers, and sends that
// box alone to the texture; a new picture id tells the frame it changed.
bool LayerStacks::recompose(Flattened& flat,
                            const std::vector<Layer>& layers,
                            const DrawList& list,
                            const std::vector<std::size_t>& members) {
  SDL_Rect box{0, 0, 0, 0};
  std::vector<std::size_t> changed;  // by place in the stack
  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (flat.layers[i].tint == layers[i].tint) continue;
    changed.push_back(i);
    widen(box, visibleBox(layers[i].picture));
  }
  const SDL_Rect whole{0, 0, flat.page->w, flat.page->h};
  if (SDL_IntersectRect(&box, &whole, &box)) {
    if (!recomposeWhereVisible(flat, box, changed, list, members)) return false;
    const auto* pixels = static_cast<const Uint8*>(flat.page->pixels) + box.y * flat.page->pitch + box.x * 4;
    if (SDL_UpdateTexture(flat.texture, &box, pixels, flat.page->pitch) != 0) return false;
  }
  flat.layers = layers;
  flat.picture = newPictureId();
  flat.used = true;
  return true;
}

bool LayerStacks::composeInto(SDL_Surface* page,
                              const SDL_Rect& box,
                              const DrawList& list,
                              const std::vector<std::size_t>& members) {
  SDL_FillRect(page, &box, 0);
  for (std::size_t m : members) {
    const SDL_Surface* layer = pictures_.pixels(list.commands[m].picture);
    if (!layer || layer->w != page->w || layer->h != page->h) return false;
    drawOver(page, layer, list.commands[m].tint, box);
  }
  composedPixels_ += static_cast<std::uint64_t>(box.w) * box.h;
  return true;
}

// Within the box, only the pixels some retinted layer shows can change: each is composed again
// from the layers that show there; the rest of the page stays as it was.
bool LayerStacks::recomposeWhereVisible(Flattened& flat,
                                        const SDL_Rect& box,
                                        const std::vector<std::size_t>& changed,
                                        const DrawList& list,
                                        const std::vector<std::size_t>& members) {
  SDL_Surface* page = flat.page;
  std::vector<const SDL_Surface*> layers;
  std::vector<Rgba> tints;
  for (std::size_t m : members) {
    const SDL_Surface* layer = pictures_.pixels(list.commands[m].picture);
    if (!layer || layer->w != page->w || layer->h != page->h) return composeInto(page, box, list, members);
    layers.push_back(layer);
    tints.push_back(list.commands[m].tint);
  }
  if (layers.size() > 8) return composeInto(page, box, list, members);
  if (flat.coverage.empty()) flat.coverage = coverageOf(layers);
  unsigned changedBits = 0;
  for (std::size_t i : changed) changedBits |= 1u << i;
  const Uint8* rows[8];
  for (int y = box.y; y < box.y + box.h; ++y) {
    const std::uint8_t* shown = flat.coverage.data() + static_cast<std::size_t>(y) * page->w;
    auto* row = static_cast<Uint8*>(page->pixels) + y * page->pitch;
    for (std::size_t i = 0; i < layers.size(); ++i)
      rows[i] = static_cast<const Uint8*>(layers[i]->pixels) + y * layers[i]->pitch;
    for (int x = box.x; x < box.x + box.w; ++x) {
      unsigned bits = shown[x];
      if (!(bits & changedBits)) continue;
      Uint8* out = row + x * 4;
      std::fill(out, out + 4, Uint8{0});
      for (; bits; bits &= bits - 1) {
        const int i = std::countr_zero(bits);
        over(out, rows[i] + x * 4, tints[i]);
      }
      ++composedPixels_;
    }
  }
  return true;
}

SDL_Rect LayerStacks::shownBox(const DrawList& list, const std::vector<std::size_t>& members, const SDL_Rect& size) {
  SDL_Rect box{0, 0, 0, 0};
  for (std::size_t m : members) widen(box, visibleBox(list.commands[m].picture));
  if (SDL_RectEmpty(&box)) return {0, 0, 1, 1};  // a clear page: one texel keeps the copy valid
  box = {box.x - 1, box.y - 1, box.w + 2, box.h + 2};
  const SDL_Rect whole{0, 0, size.w, size.h};
  SDL_IntersectRect(&box, &whole, &box);
  return box;
}

SDL_Rect LayerStacks::visibleBox(std::uint64_t picture) {
  auto found = visibleBoxes_.find(picture);
  if (found != visibleBoxes_.end()) return found->second;
  const SDL_Surface* pixels = pictures_.pixels(picture);
  // A picture whose pixels cannot be had is taken as covering the whole page.
  SDL_Rect box = pixels ? boxAroundVisible(pixels) : SDL_Rect{0, 0, 1 << 16, 1 << 16};
  return visibleBoxes_.emplace(picture, box).first->second;
}

}  // namespace playtree
