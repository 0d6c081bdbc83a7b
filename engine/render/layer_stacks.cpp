#include "engine/render/layer_stacks.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <tuple>

#include "engine/render/picture_scaling.h"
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

// The whole pixels a copy covers on the screen, within its source's size.
SDL_Point exactSize(const DrawCommand& c) {
  return {std::clamp(static_cast<int>(std::lround(std::abs(c.dest.w))), 1, c.source.w),
          std::clamp(static_cast<int>(std::lround(std::abs(c.dest.h))), 1, c.source.h)};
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

// The page a stack is flattened into: the pictures' own size, or smaller when it is drawn smaller:
// exactly the size it is drawn at once that has held for a few frames (then copied pixel for
// pixel), else in sixteenths of the pictures' size (so a resize or an animation makes it again
// only now and then), never below what it covers.
SDL_Point pageSizeFor(const DrawCommand& first, bool still) {
  const int w = first.source.w, h = first.source.h;
  const double drawn = std::max(std::abs(first.dest.w) / w, std::abs(first.dest.h) / h);
  if (drawn >= 1) return {w, h};
  if (still) return exactSize(first);
  const double scale = std::max(1.0, std::ceil(drawn * 16)) / 16;
  return {std::min(w, static_cast<int>(std::ceil(w * scale))), std::min(h, static_cast<int>(std::ceil(h * scale)))};
}

void release(std::vector<SDL_Surface*>& surfaces) {
  for (SDL_Surface* s : surfaces) SDL_FreeSurface(s);
  surfaces.clear();
}

}  // namespace

void LayerStacks::Flattened::release() {
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(page);
  playtree::release(scaled);
}

LayerStacks::~LayerStacks() {
  for (Flattened& f : flattened_) f.release();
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
    const Flattened* flat = nullptr;
    if (members.size() >= 2)
      flat = flattenedFor(list, members, still_.drawn(first.picture, first.source, first.dest.w, first.dest.h));
    if (!flat) {
      out.push_back(first);
      continue;
    }
    for (std::size_t m : members) inStack[m] = true;
    DrawCommand page = first;
    page.texture = flat->texture;
    page.picture = flat->picture;
    page.source = {0, 0, flat->page->w, flat->page->h};
    page.tint = {255, 255, 255, 255};
    // A page made at exactly its drawn size goes on whole pixels, copied one to one.
    if (flat->oneToOne)
      page.dest = {std::round(page.dest.x),
                   std::round(page.dest.y),
                   static_cast<float>(flat->page->w),
                   static_cast<float>(flat->page->h)};
    out.push_back(croppedTo(page, flat->shown));
  }
  list.commands = std::move(out);
  still_.endFrame();
  std::erase_if(flattened_, [](Flattened& f) {
    if (f.used) return false;
    f.release();
    return true;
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

const LayerStacks::Flattened* LayerStacks::flattenedFor(const DrawList& list,
                                                        const std::vector<std::size_t>& members,
                                                        bool still) {
  std::vector<Layer> layers;
  for (std::size_t m : members) layers.push_back({list.commands[m].picture, list.commands[m].tint});
  const DrawCommand& first = list.commands[members.front()];
  const SDL_Point size = pageSizeFor(first, still);
  for (Flattened& f : flattened_)
    if (f.layers == layers && f.page->w == size.x && f.page->h == size.y) {
      f.used = true;
      return &f;
    }
  if (Flattened* earlier = retintable(layers, size))
    if (recompose(*earlier, layers, list, members)) return earlier;
  Flattened made;
  made.layers = std::move(layers);
  made.page = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
  const SDL_Rect& full = first.source;
  if (made.page && (size.x < full.w || size.y < full.h))
    for (std::size_t m : members) {
      const SDL_Surface* own = pictures_.pixels(list.commands[m].picture);
      SDL_Surface* scaled = own && own->w == full.w && own->h == full.h ? scaledDown(own, size.x, size.y) : nullptr;
      if (!scaled) break;
      made.scaled.push_back(scaled);
    }
  std::vector<const SDL_Surface*> pixels;
  if (made.page && layerPixels(made, list, members, pixels)) {
    for (const SDL_Surface* layer : pixels) made.visible.push_back(boxAroundVisible(layer));
    composeInto(made.page, {0, 0, size.x, size.y}, pixels, made.layers);
    made.texture = SDL_CreateTextureFromSurface(renderer_, made.page);
  }
  if (!made.texture) {
    made.release();
    return nullptr;
  }
  SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
  made.oneToOne = still && size.x < first.source.w;
  if (made.oneToOne) SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeNearest);
  made.picture = newPictureId();
  made.used = true;
  made.shown = shownBox(made);
  flattened_.push_back(std::move(made));
  return &flattened_.back();
}

// The layers' pixels at the page's size, in stack order; false when one cannot be had.
bool LayerStacks::layerPixels(const Flattened& flat,
                              const DrawList& list,
                              const std::vector<std::size_t>& members,
                              std::vector<const SDL_Surface*>& pixels) {
  pixels.clear();
  for (std::size_t i = 0; i < members.size(); ++i) {
    const SDL_Surface* layer = flat.scaled.empty()      ? pictures_.pixels(list.commands[members[i]].picture)
                               : flat.scaled.size() > i ? flat.scaled[i]
                                                        : nullptr;
    if (!layer || layer->w != flat.page->w || layer->h != flat.page->h) return false;
    pixels.push_back(layer);
  }
  return true;
}

// A flattening of the same pictures at the same size, not drawn yet this frame, whose tints
// differ: the same page with a part coloured anew.
LayerStacks::Flattened* LayerStacks::retintable(const std::vector<Layer>& layers, SDL_Point size) {
  for (Flattened& f : flattened_) {
    if (f.used || f.layers.size() != layers.size() || f.page->w != size.x || f.page->h != size.y) continue;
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
  std::vector<const SDL_Surface*> pixels;
  if (!layerPixels(flat, list, members, pixels)) return false;
  SDL_Rect box{0, 0, 0, 0};
  std::vector<std::size_t> changed;  // by place in the stack
  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (flat.layers[i].tint == layers[i].tint) continue;
    changed.push_back(i);
    widen(box, flat.visible[i]);
  }
  if (!SDL_RectEmpty(&box)) {
    if (layers.size() > 8) composeInto(flat.page, box, pixels, layers);
    else recomposeWhereVisible(flat, box, changed, pixels, layers);
    const auto* from = static_cast<const Uint8*>(flat.page->pixels) + box.y * flat.page->pitch + box.x * 4;
    if (SDL_UpdateTexture(flat.texture, &box, from, flat.page->pitch) != 0) return false;
  }
  flat.layers = layers;
  flat.picture = newPictureId();
  flat.used = true;
  return true;
}

void LayerStacks::composeInto(SDL_Surface* page,
                              const SDL_Rect& box,
                              const std::vector<const SDL_Surface*>& pixels,
                              const std::vector<Layer>& layers) {
  SDL_FillRect(page, &box, 0);
  for (std::size_t i = 0; i < pixels.size(); ++i) drawOver(page, pixels[i], layers[i].tint, box);
  composedPixels_ += static_cast<std::uint64_t>(box.w) * box.h;
}

// Within the box, only the pixels some retinted layer shows can change: each is composed again
// from the layers that show there; the rest of the page stays as it was.
void LayerStacks::recomposeWhereVisible(Flattened& flat,
                                        const SDL_Rect& box,
                                        const std::vector<std::size_t>& changed,
                                        const std::vector<const SDL_Surface*>& pixels,
                                        const std::vector<Layer>& layers) {
  SDL_Surface* page = flat.page;
  if (flat.coverage.empty()) flat.coverage = coverageOf(pixels);
  unsigned changedBits = 0;
  for (std::size_t i : changed) changedBits |= 1u << i;
  const Uint8* rows[8];
  for (int y = box.y; y < box.y + box.h; ++y) {
    const std::uint8_t* shown = flat.coverage.data() + static_cast<std::size_t>(y) * page->w;
    auto* row = static_cast<Uint8*>(page->pixels) + y * page->pitch;
    for (std::size_t i = 0; i < pixels.size(); ++i)
      rows[i] = static_cast<const Uint8*>(pixels[i]->pixels) + y * pixels[i]->pitch;
    for (int x = box.x; x < box.x + box.w; ++x) {
      unsigned bits = shown[x];
      if (!(bits & changedBits)) continue;
      Uint8* out = row + x * 4;
      std::fill(out, out + 4, Uint8{0});
      for (; bits; bits &= bits - 1) {
        const int i = std::countr_zero(bits);
        over(out, rows[i] + x * 4, layers[i].tint);
      }
      ++composedPixels_;
    }
  }
}

// Around what any layer shows, with a texel to spare for the filtered edge; whole pages at most.
SDL_Rect LayerStacks::shownBox(const Flattened& flat) {
  SDL_Rect box{0, 0, 0, 0};
  for (const SDL_Rect& visible : flat.visible) widen(box, visible);
  if (SDL_RectEmpty(&box)) return {0, 0, 1, 1};  // a clear page: one texel keeps the copy valid
  box = {box.x - 1, box.y - 1, box.w + 2, box.h + 2};
  const SDL_Rect whole{0, 0, flat.page->w, flat.page->h};
  SDL_IntersectRect(&box, &whole, &box);
  return box;
}

}  // namespace playtree
