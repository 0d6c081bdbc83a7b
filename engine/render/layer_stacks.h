#pragma once
// Pictures made of full-size layers drawn over one another (a colouring page's parts under its
// outline) are flattened into one texture, made again only when a layer's picture or tint
// changes, so a frame copies the page once instead of every layer.
#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"

struct SDL_Renderer;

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

 private:
  struct Layer {
    std::uint64_t picture;
    Rgba tint;
    friend bool operator==(Layer, Layer) = default;
  };
  struct Flattened {
    std::vector<Layer> layers;
    SDL_Texture* texture = nullptr;
    std::uint64_t picture = 0;
    bool used = false;
  };
  std::vector<std::size_t> stackFrom(const DrawList& list,
                                     std::size_t first,
                                     const std::vector<bool>& twin,
                                     const std::vector<bool>& inStack) const;
  const Flattened* flattenedFor(const DrawList& list, const std::vector<std::size_t>& members);
  SDL_Texture* compose(const DrawList& list, const std::vector<std::size_t>& members) const;

  SDL_Renderer* renderer_;
  TextureCache& pictures_;
  std::vector<Flattened> flattened_;
};

}  // namespace playtree
