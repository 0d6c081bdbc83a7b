#pragma once
// Something drawn over the game that takes the pointer while it is open (an advert card).
struct SDL_Renderer;

namespace playtree {

class Overlay {
 public:
  virtual ~Overlay() = default;
  virtual bool isOpen() const = 0;
  virtual void tap() = 0;  // the pointer was lifted while the overlay was open
  virtual void draw(SDL_Renderer* renderer, int width, int height) = 0;
};

}  // namespace playtree
