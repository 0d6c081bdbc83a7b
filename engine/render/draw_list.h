#pragma once
// One frame's picture as a list of texture copies, made before anything is drawn. Two lists that
// compare equal put the same pixels on the screen, so a frame whose list equals the last drawn
// one need not be drawn at all.
#include <SDL_rect.h>

#include <cstdint>
#include <vector>

struct SDL_Texture;

namespace playtree {

class Overlay;

// Names the pixels of one texture: a texture whose pixels change gets a new id.
std::uint64_t newPictureId();

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(Rgba, Rgba) = default;
};

struct DrawCommand {
  SDL_Texture* texture = nullptr;
  std::uint64_t picture = 0;  // the texture's id
  SDL_Rect source{};          // in the texture's pixels
  SDL_FRect dest{};           // screen pixels from the top-left corner
  int flip = 0;               // SDL_RendererFlip bits
  Rgba tint;
  float fill = 1;             // below 1: only that share, swept clockwise from twelve o'clock
  bool wholeTexture() const;  // whether source covers all of the texture
};

struct DrawList {
  int width = 0, height = 0;
  Rgba background;
  std::vector<DrawCommand> commands;
  struct OpenOverlay {
    Overlay* overlay;
    std::uint64_t revision;
  };
  std::vector<OpenOverlay> overlays;  // drawn over the scene, in this order

  bool looksLike(const DrawList& other) const;
  // Pixels written, in screens: the clear, then every copy's part on the screen.
  double overdraw() const;
};

}  // namespace playtree
