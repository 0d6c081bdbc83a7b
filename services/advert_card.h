#pragma once
// The full-screen card the local advert services put over the game: a rounded panel in a
// friendly colour with a big close cross. While it is open the engine gives it the pointer, so
// the game sees no presses; the player's next tap closes it. A card stands over its world's game
// from its making to its end.
#include "engine/core/math.h"
#include "engine/runtime/overlay.h"

namespace playtree {
class World;
}

namespace playtree::services {

class AdvertCard : public Overlay {
 public:
  AdvertCard(World& world, Color panel);
  ~AdvertCard() override;
  AdvertCard(const AdvertCard&) = delete;
  AdvertCard& operator=(const AdvertCard&) = delete;
  void open() { open_ = true; }
  bool isOpen() const override { return open_; }
  void tap() override { open_ = false; }
  void draw(OverlayCanvas& canvas, int width, int height) override;

 private:
  World& world_;
  Color panel_;
  bool open_ = false;
};

}  // namespace playtree::services
