#pragma once
// Pictures that stay drawn smaller than they are (a palette's colours, a panel, menu cards) are
// drawn from copies made at exactly the size they are drawn, averaged down, and copied pixel for
// pixel: a picture shrunk by the texture's filter at every frame costs a renderer without a
// graphics chip four reads a pixel and shows less of its edges than the averaged copy does.
// A picture whose drawn size changes from frame to frame (an animation) is drawn as before; one
// drawn at exactly the same size for a tenth of a second gets its copy.
#include <SDL_rect.h>

#include <cstdint>
#include <unordered_map>

#include "engine/render/draw_list.h"
#include "engine/render/still_sizes.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace playtree {

class TextureCache;

class DrawnSizeCopies {
 public:
  DrawnSizeCopies(SDL_Renderer* renderer, TextureCache& pictures) : renderer_(renderer), pictures_(pictures) {}
  ~DrawnSizeCopies();
  DrawnSizeCopies(const DrawnSizeCopies&) = delete;
  DrawnSizeCopies& operator=(const DrawnSizeCopies&) = delete;

  // Points every copy of a cached picture drawn smaller than its source, at exactly the size it
  // has been drawn at for the last few frames, at the picture's copy of that size, on whole
  // pixels. Copies not drawn for a second are released.
  void apply(DrawList& list);
  std::size_t size() const { return copies_.size(); }

 private:
  struct Key {
    std::uint64_t picture;
    int x, y, w, h;     // the source rectangle
    int width, height;  // drawn
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Copy {
    SDL_Texture* texture = nullptr;  // none when it could not be made: drawn as before
    std::uint64_t picture = 0;
    long lastUsed = 0;
  };
  Copy make(const Key& key);

  SDL_Renderer* renderer_;
  TextureCache& pictures_;
  std::unordered_map<Key, Copy, KeyHash> copies_;
  StillSizes still_;
  long applied_ = 0;
};

}  // namespace playtree
