#pragma once
// Something drawn over the game that takes the pointer while it is open (an advert card).
#include <cstdint>

struct SDL_Renderer;

namespace playtree {

class Overlay {
 public:
  virtual ~Overlay() = default;
  virtual bool isOpen() const = 0;
  virtual void tap() = 0;  // the pointer was lifted while the overlay was open
  virtual void draw(SDL_Renderer* renderer, int width, int height) = 0;
  // Changes whenever what draw() shows changes while the overlay stays open (an animation), so
  // the window draws it again; the window draws nothing new while it stays the same.
  virtual std::uint64_t revision() const { return 0; }
};

}  // namespace playtree
