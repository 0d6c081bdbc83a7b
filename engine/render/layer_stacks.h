#pragma once
// Pictures made of full-size layers drawn over one another (a colouring page's parts under its
// outline) are flattened into one texture, so a frame copies the page once instead of every
// layer. A change of one layer's tint (a part coloured) redraws only that layer's share of the
// page: the pixels it shows, from every layer, into the page kept in memory, and then the box
// around them in the texture. A page drawn smaller than its pictures is made at about the size it
// is drawn (exactly, once that size has held for a few frames), from the layers averaged down, so
// a retint recomposes and sends fewer pixels and the lines are smoothed as a picture of that size
// would be. A frame copies only the page's box
// around what its layers show: a colouring page's clear margins cost no drawing.
#include <SDL_rect.h>

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/still_sizes.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace playtree {

class TextureCache;

class LayerStacks {
 public:
  LayerStacks(SDL_Renderer* renderer, TextureCache& pictures) : renderer_(renderer), pictures_(pictures) {}
  ~LayerStacks();
  LayerStacks(const LayerStacks&) = delete;
  LayerStacks& operator=(const LayerStacks&) = delete;

  // Replaces every stack in the list by one copy of its flattened picture, where the first layer
  // was. A stack is two or more whole pictures of one size copied to the same screen rectangle,
  // with nothing drawn between them that touches it. Flattened pictures the list no longer uses
  // are released.
  void flatten(DrawList& list);
  std::size_t size() const { return flattened_.size(); }
  // Pixels composed since the start: a whole page when a stack is new, a box when a tint changed.
  std::uint64_t composedPixels() const { return composedPixels_; }

 private:
  struct Layer {
    std::uint64_t picture;
    Rgba tint;
    friend bool operator==(Layer, Layer) = default;
  };
  struct Flattened {
    std::vector<Layer> layers;
    SDL_Texture* texture = nullptr;
    SDL_Surface* page = nullptr;  // what the texture shows, to redraw a share of it
    std::uint64_t picture = 0;
    bool used = false;
    bool oneToOne = false;  // made at exactly its drawn size, smaller than its pictures
    // The layers made smaller, when the page is drawn smaller than they are (else the pictures'
    // own pixels serve), and around what each shows, in the page's pixels.
    std::vector<SDL_Surface*> scaled;
    std::vector<SDL_Rect> visible;
    SDL_Rect shown{};  // around what any layer shows: all of the page a frame copies
    // By pixel of the page, a bit for each layer (of eight at most) that shows there: made at the
    // first retint, so a retint visits only the layers that show at each pixel it recomposes.
    std::vector<std::uint8_t> coverage;
    void release();
  };
  std::vector<std::size_t> stackFrom(const DrawList& list,
                                     std::size_t first,
                                     const std::vector<bool>& twin,
                                     const std::vector<bool>& inStack) const;
  const Flattened* flattenedFor(const DrawList& list, const std::vector<std::size_t>& members, bool still);
  bool layerPixels(const Flattened& flat,
                   const DrawList& list,
                   const std::vector<std::size_t>& members,
                   std::vector<const SDL_Surface*>& pixels);
  Flattened* retintable(const std::vector<Layer>& layers, SDL_Point size);
  bool recompose(Flattened& flat,
                 const std::vector<Layer>& layers,
                 const DrawList& list,
                 const std::vector<std::size_t>& members);
  void composeInto(SDL_Surface* page,
                   const SDL_Rect& box,
                   const std::vector<const SDL_Surface*>& pixels,
                   const std::vector<Layer>& layers);
  void recomposeWhereVisible(Flattened& flat,
                             const SDL_Rect& box,
                             const std::vector<std::size_t>& changed,
                             const std::vector<const SDL_Surface*>& pixels,
                             const std::vector<Layer>& layers);
  static SDL_Rect shownBox(const Flattened& flat);

  SDL_Renderer* renderer_;
  TextureCache& pictures_;
  std::vector<Flattened> flattened_;
  StillSizes still_;
  std::uint64_t composedPixels_ = 0;
};

}  // namespace playtree
